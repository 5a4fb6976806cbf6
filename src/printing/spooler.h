// What Qt cannot ask of the system's print spooler, CUPS: raw bytes, and whether a job was taken.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace warehouse {

/// A job that begins with bytes sent past the printer's driver. Withdrawn unless it is sent.
class RawJob {
public:
    /// Null if the printer takes no job.
    static std::unique_ptr<RawJob> open(const QString& printer);
    ~RawJob();
    Q_DISABLE_COPY_MOVE(RawJob)

    /// Hands over `rawBytes`, then `pdf` for the driver, and closes the job. Throws Failure.
    void send(const QByteArray& rawBytes, const QByteArray& pdf);

private:
    RawJob(QByteArray printer, int id) : m_printer(std::move(printer)), m_id(id) {}
    void addDocument(const QByteArray& content, const char* format, bool isLast);

    QByteArray m_printer;
    int m_id;
    bool m_isSent = false;
};

/// Throws Failure if the spooler refused the job that Qt has just handed to it.
void checkLastJob();

} // namespace warehouse
