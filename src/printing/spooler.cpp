/*
 * Creates, fills and cancels CUPS jobs through functions looked up at run time. `hasCups` guards
 * the ways in: without the library `open` gives no job, so the other methods of `RawJob` can rely
 * on it.
 */
#include "printing/spooler.h"

#include "data/failure.h"

#include <QLibrary>

#include <cups/cups.h>

// CUPS brings some thirty libraries with it. Linked, they would all be loaded at every start.
#define CUPS(function) resolved<decltype(function)>(#function)

namespace warehouse {
namespace {

constexpr int cupsVersion = 2;

bool hasCups()
{
    // The library stays loaded when this object goes.
    return QLibrary("cups", cupsVersion).load();
}

template<class Function>
Function* resolved(const char* name)
{
    return reinterpret_cast<Function*>(QLibrary::resolve("cups", cupsVersion, name));
}

[[noreturn]] void refused()
{
    // CUPS remembers only its latest outcome, so no other request may come before this.
    throw Failure("打印机没有接受打印任务：" + QString::fromUtf8(CUPS(cupsLastErrorString)()));
}

} // namespace

std::unique_ptr<RawJob> RawJob::open(const QString& printer)
{
    if (!hasCups())
        return nullptr;
    const QByteArray name = printer.toUtf8();
    const int id = CUPS(cupsCreateJob)(CUPS_HTTP_DEFAULT, name.data(), nullptr, 0, nullptr);
    return std::unique_ptr<RawJob>(id > 0 ? new RawJob(name, id) : nullptr);
}

RawJob::~RawJob()
{
    if (!m_isSent)
        CUPS(cupsCancelJob)(m_printer.data(), m_id);
}

void RawJob::send(const QByteArray& rawBytes, const QByteArray& pdf)
{
    // The codes must reach the printer before the pages they apply to. A throw in either step
    // leaves `m_isSent` false, and the destructor cancels the job.
    addDocument(rawBytes, CUPS_FORMAT_RAW, false);
    addDocument(pdf, CUPS_FORMAT_PDF, true);
    m_isSent = true;
}

void RawJob::addDocument(const QByteArray& content, const char* format, bool isLast)
{
    const bool isWritten =
        CUPS(cupsStartDocument)(CUPS_HTTP_DEFAULT, m_printer.data(), m_id, nullptr, format,
                                isLast) == HTTP_STATUS_CONTINUE &&
        CUPS(cupsWriteRequestData)(CUPS_HTTP_DEFAULT, content.data(), content.size()) ==
            HTTP_STATUS_CONTINUE;
    // Finishing also fetches the server's answer; statuses below this bound are successes, some
    // with remarks.
    const ipp_status_t status = CUPS(cupsFinishDocument)(CUPS_HTTP_DEFAULT, m_printer.data());
    if (!isWritten || status >= IPP_STATUS_ERROR_BAD_REQUEST)
        refused();
}

void checkLastJob()
{
    if (hasCups() && CUPS(cupsLastError)() >= IPP_STATUS_ERROR_BAD_REQUEST)
        refused();
}

} // namespace warehouse
