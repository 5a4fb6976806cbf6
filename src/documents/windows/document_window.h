// The window in which the notes of one kind are listed, keyed, saved and deleted.
#pragma once

#include "documents/windows/kind.h"

#include <QWidget>

class QLayout;
class QPushButton;

namespace warehouse {

struct SavedNote;

/// The upper grid lists notes, or holds the header of a new one; the lower holds the lines of the
/// note in hand. The public members are what a kind's buttons and locks work with.
class DocumentWindow final : public QWidget {
    Q_OBJECT

public:
    /// The parameter "visit" opens it for viewing only.
    DocumentWindow(Host& host, Kind kind, QString parameter, QWidget* parent = nullptr);

    Host& host() const { return m_host; }
    const Kind& kind() const { return m_kind; }
    const QString& parameter() const { return is_type; }
    bool isViewOnly() const { return is_type == u"visit"; }
    Grid& list() const { return *dw_1; }
    Grid& lines() const { return *dw_2; }

    /// Stores what is being typed in either grid; false if it was refused.
    bool acceptEdits();
    /// The highlighted row of the list, unless it has no number yet.
    std::optional<Row> selectedNote() const;
    /// The print layout filled with the note last loaded or saved. Nothing if there is no such
    /// note, or if the user has been told why not.
    std::optional<Report> reportOfShownNote();

    /// Makes the lines editable and the note deletable, or neither; in a view-only window, neither.
    void allowChanges(bool allowed);
    void enableButton(const QString& name, bool enabled);

    void query();
    void startOrCancelNote();
    void save();
    void deleteSelected();
    /// Checks the note's partner and opens the picker for it.
    void openPicker();

    QSize sizeHint() const override { return m_normalSize; }

protected:
    bool event(QEvent* event) override;

private:
    enum class Mode { JustOpened, New, Edit };

    // document_window.cpp: the controls
    QWidget* makeFrame();
    QLayout* makeButtonColumn(const std::vector<Button>& column, QWidget* frame);
    void connectGrids();
    void keepToViewing();
    const Button& button(Button::Role role) const;

    // document_list.cpp: the list, and the header of a new note
    void setMode(Mode mode);
    void setState(const Value& state);
    void startNote();
    void listClicked(const Cell& cell);
    void load(int row);
    QString partnerInHeader() const;
    void offerPartners(const QString& typed);
    void partnerChanged(int row);
    bool agreesToChangePartner();
    void showPartnerName(int row);

    // document_lines.cpp
    void lineClicked(const Cell& cell);
    bool canPick() const;
    void pickIfAllowed();
    void warnOfWrongPartner();

    // document_saving.cpp
    bool checkHeader(int row);
    bool hasLinesToSave();
    void showSaved(int row, SavedNote saved);
    std::optional<int> relistNumber(int saver, const SavedNote& saved);
    bool isOfOneNote(int row, int other) const;
    void forgetNote();

    Host& m_host;
    const Kind m_kind;
    QSize m_normalSize;

    const QString is_type;       ///< the opening parameter
    Mode zt = Mode::JustOpened;  ///< the window's mode
    Value rkzt;                  ///< the state of the note in hand; null if there is none
    QString khcode;              ///< the partner that its lines belong to
    std::optional<Note> old_lsh; ///< the note last loaded or saved
    std::optional<Sheet::RowKey> m_rowInHand; ///< the list row of `old_lsh`

    QueryPanel* m_filters = nullptr;
    Grid* dw_1 = nullptr; ///< the list
    Grid* dw_2 = nullptr; ///< the lines
};

} // namespace warehouse
