// Message boxes, and the one place where a Failure is caught and shown.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace warehouse {

/// The title of refusals, reminders and questions.
inline const QString systemTitle = "系统提示";

/// Says why something is not done.
void warn(QWidget* parent, const QString& text, const QString& title = systemTitle);
/// Says that something has been done.
void inform(QWidget* parent, const QString& text, const QString& title = "信息提示");

struct Question {
    enum class Buttons { OkCancel, YesNo };

    QString text;
    QString title = systemTitle;
    Buttons buttons = Buttons::OkCancel;
    bool suggestsConsent = false; ///< whether the first button is the preselected one
};
/// Whether the user consents.
bool ask(QWidget* parent, const Question& question);

/// What a failure is announced with; its reason stands below.
struct Complaint {
    QString text;
    QString title = systemTitle;
};
inline const Complaint readFailed{"读取数据失败！"};
inline const Complaint saveFailed{"存盘失败！", "入错提示"};

/// Does `work` under the wait cursor and gives true, or shows its Failure and gives false. By then
/// a transaction that the work opened has been rolled back.
bool attempt(QWidget* parent, const Complaint& complaint, const std::function<void()>& work);

} // namespace warehouse
