#include "data/odbc.h"

#include <odbcinst.h>
#include <sql.h>
#include <sqlext.h>

#include <array>

namespace warehouse::odbc {
namespace {

static_assert(std::is_same_v<SQLLEN, long> && sizeof(SQLWCHAR) == sizeof(char16_t),
              "ODBC's lengths and wide characters as the header declares them");

/// Text longer than this goes as a long type, which a server holds apart from the row.
constexpr int longestShortText = 4000;
constexpr int longestShortBytes = 8000;
/// Room for any number in full: digits, sign, point and the closing NUL.
constexpr int numberRoom = 64;

const SQLWCHAR* wide(const QString& text)
{
    return reinterpret_cast<const SQLWCHAR*>(text.utf16());
}

/// ODBC passes a number where its attributes could also take a pointer.
SQLPOINTER attribute(SQLULEN number)
{
    return reinterpret_cast<SQLPOINTER>(number); // NOLINT(performance-no-int-to-ptr)
}

bool succeeded(SQLRETURN result)
{
    return result == SQL_SUCCESS || result == SQL_SUCCESS_WITH_INFO;
}

/// The first record's SQLSTATE and number, and the texts of all records.
Error diagnosticsOf(SQLSMALLINT type, SQLHANDLE handle)
{
    QString state;
    int code = 0;
    QStringList texts;
    for (SQLSMALLINT record = 1;; ++record) {
        std::array<SQLWCHAR, 6> recordState{};
        SQLINTEGER native = 0;
        std::array<SQLWCHAR, SQL_MAX_MESSAGE_LENGTH> text{};
        SQLSMALLINT length = 0;
        if (!succeeded(SQLGetDiagRecW(type, handle, record, recordState.data(), &native,
                                      text.data(), text.size(), &length))) {
            break;
        }
        if (record == 1) {
            state = QString::fromUtf16(reinterpret_cast<const char16_t*>(recordState.data()), 5);
            code = native;
        }
        texts << QString::fromUtf16(reinterpret_cast<const char16_t*>(text.data()),
                                    std::min<int>(length, text.size() - 1));
    }
    if (texts.isEmpty())
        texts << "数据库驱动程序报告了错误，但没有说明原因。";
    return {state, code, texts.join('\n')};
}

} // namespace

QString entryOf(const QString& dataSource, const QString& key)
{
    std::array<char, 256> value{};
    SQLGetPrivateProfileString(dataSource.toUtf8().constData(), key.toUtf8().constData(), "",
                               value.data(), int(value.size()), "odbc.ini");
    return QString::fromUtf8(value.data()).trimmed();
}

Handle::Handle(short type, const Handle* parent) : m_type(type)
{
    if (!succeeded(SQLAllocHandle(type, parent ? parent->get() : SQL_NULL_HANDLE, &m_handle))) {
        if (parent)
            parent->check(SQL_ERROR);
        throw Failure("无法使用 ODBC 驱动程序管理器。");
    }
}

Handle::~Handle()
{
    SQLFreeHandle(m_type, m_handle);
}

void Handle::check(short result) const
{
    if (!succeeded(result))
        throw diagnosticsOf(m_type, m_handle);
}

Environment::Environment() : Handle(SQL_HANDLE_ENV, nullptr)
{
    check(SQLSetEnvAttr(get(), SQL_ATTR_ODBC_VERSION, attribute(SQL_OV_ODBC3), 0));
}

/// Not a connection string, in which no quoting would serve every driver: one takes a "}}" in
/// braces for "}", another keeps both and ends the value at the first "};".
Link::Link(const Environment& environment, const QString& dataSource, const QString& user,
           const QString& password, int loginPatienceSeconds)
    : Handle(SQL_HANDLE_DBC, &environment)
{
    check(SQLSetConnectAttrW(get(), SQL_ATTR_LOGIN_TIMEOUT, attribute(loginPatienceSeconds), 0));
    const auto given = [](const QString& text) {
        return text.isEmpty() ? nullptr : const_cast<SQLWCHAR*>(wide(text));
    };
    check(SQLConnectW(get(), given(dataSource), SQLSMALLINT(dataSource.size()), given(user),
                      SQLSMALLINT(user.size()), given(password), SQLSMALLINT(password.size())));
}

Link::~Link()
{
    // A transaction still open would keep the driver from hanging up.
    SQLEndTran(SQL_HANDLE_DBC, get(), SQL_ROLLBACK);
    SQLDisconnect(get());
}

QString Link::serverName() const
{
    std::array<SQLWCHAR, 256> name{};
    SQLSMALLINT length = 0;
    check(SQLGetInfoW(get(), SQL_DBMS_NAME, name.data(), sizeof(name), &length));
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(name.data()));
}

void Link::setAutoCommit(bool on)
{
    check(SQLSetConnectAttrW(get(), SQL_ATTR_AUTOCOMMIT,
                             attribute(on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF), 0));
}

void Link::commit()
{
    check(SQLEndTran(SQL_HANDLE_DBC, get(), SQL_COMMIT));
}

void Link::rollBack()
{
    check(SQLEndTran(SQL_HANDLE_DBC, get(), SQL_ROLLBACK));
}

Statement::Statement(const Link& link) : Handle(SQL_HANDLE_STMT, &link) {}

void Statement::prepare(const QString& text)
{
    check(SQLPrepareW(get(), const_cast<SQLWCHAR*>(wide(text)), SQLINTEGER(text.size())));
}

void Statement::execute(const std::vector<QVariant>& parameters)
{
    closeCursor();
    m_bound = parameters;
    m_sizes.assign(parameters.size(), 0);
    for (std::size_t at = 0; at < parameters.size(); ++at)
        bind(int(at), m_bound[at]);
    checkExecuted(SQLExecute(get()));
}

void Statement::executeDirect(const QString& text)
{
    closeCursor();
    checkExecuted(
        SQLExecDirectW(get(), const_cast<SQLWCHAR*>(wide(text)), SQLINTEGER(text.size())));
}

/// An UPDATE or DELETE that meets no row gives "no data", which is no failure.
void Statement::checkExecuted(short result) const
{
    if (result != SQL_NO_DATA)
        check(result);
}

/// Text goes wide and at its true length, with no NUL after it, whatever the driver would make of
/// the locale.
void Statement::bind(int at, const QVariant& parameter)
{
    SQLLEN& size = m_sizes[at];
    const auto bindAs = [&](SQLSMALLINT cType, SQLSMALLINT sqlType, SQLULEN width, const void* data,
                            SQLLEN length) {
        size = parameter.isNull() ? SQL_NULL_DATA : length;
        check(SQLBindParameter(get(), SQLUSMALLINT(at + 1), SQL_PARAM_INPUT, cType, sqlType,
                               std::max<SQLULEN>(width, 1), 0, const_cast<void*>(data), length,
                               &size));
    };
    if (parameter.typeId() == QMetaType::LongLong) {
        bindAs(SQL_C_SBIGINT, SQL_BIGINT, 0, parameter.constData(), sizeof(qlonglong));
    } else if (parameter.typeId() == QMetaType::QByteArray) {
        const auto& bytes = *static_cast<const QByteArray*>(parameter.constData());
        bindAs(SQL_C_BINARY, bytes.size() > longestShortBytes ? SQL_LONGVARBINARY : SQL_VARBINARY,
               bytes.size(), bytes.constData(), bytes.size());
    } else {
        Q_ASSERT(parameter.typeId() == QMetaType::QString);
        const auto& text = *static_cast<const QString*>(parameter.constData());
        bindAs(SQL_C_WCHAR, text.size() > longestShortText ? SQL_WLONGVARCHAR : SQL_WVARCHAR,
               text.size(), text.utf16(), text.size() * SQLLEN(sizeof(SQLWCHAR)));
    }
}

int Statement::rowsChanged() const
{
    SQLLEN count = 0;
    check(SQLRowCount(get(), &count));
    return int(count);
}

bool Statement::fetch()
{
    // A batch may answer with row counts, or nothing at all, before its selection.
    SQLSMALLINT columns = 0;
    while (!m_isOnResult) {
        check(SQLNumResultCols(get(), &columns));
        if (columns > 0) {
            m_isOnResult = true;
            break;
        }
        const SQLRETURN next = SQLMoreResults(get());
        if (next == SQL_NO_DATA)
            return false;
        check(next);
    }
    const SQLRETURN result = SQLFetch(get());
    if (result == SQL_NO_DATA)
        return false;
    check(result);
    return true;
}

Value Statement::field(int column, Type type) const
{
    switch (type.kind) {
    case Type::Kind::Text: {
        QString text = textAt(column);
        return text.isNull() ? Value() : Value(std::move(text));
    }
    case Type::Kind::Number: {
        // As text: a binary NUMERIC would need the driver to guess its scale, and a short buffer
        // loses the last digit of a negative number that fills its column.
        std::array<char, numberRoom> digits{};
        SQLLEN length = 0;
        check(SQLGetData(get(), SQLUSMALLINT(column + 1), SQL_C_CHAR, digits.data(), digits.size(),
                         &length));
        if (length == SQL_NULL_DATA)
            return {};
        const std::string_view number(digits.data());
        if (const auto parsed = Decimal::parse(number, type.scale))
            return *parsed;
        throw Unreadable(QString::fromLatin1(number), "数字", column, {});
    }
    case Type::Kind::DateTime: {
        // As the server's text, with every place that it keeps, so that the time finds its own row
        // again when it is bound; a fraction read as a number would be cut to what the type holds.
        const QString text = textAt(column);
        if (text.isNull())
            return {};
        if (const auto moment = DateTime::parse(text))
            return *moment;
        throw Unreadable(text, "日期", column, {});
    }
    case Type::Kind::Bytes: {
        QByteArray bytes = bytesAt(column);
        return bytes.isNull() ? Value() : Value(std::move(bytes));
    }
    }
    Q_UNREACHABLE();
}

/// Null for a null field. The driver hands over a long one in pieces.
QString Statement::textAt(int column) const
{
    QString text("");
    std::array<SQLWCHAR, 2048> piece{};
    for (;;) {
        SQLLEN length = 0;
        const SQLRETURN result = SQLGetData(get(), SQLUSMALLINT(column + 1), SQL_C_WCHAR,
                                            piece.data(), sizeof(piece), &length);
        if (result == SQL_NO_DATA)
            return text;
        check(result);
        if (length == SQL_NULL_DATA)
            return {};
        const bool isCut = length == SQL_NO_TOTAL || length >= SQLLEN(sizeof(piece));
        const auto units = isCut ? piece.size() - 1 : std::size_t(length) / sizeof(SQLWCHAR);
        text.append(QStringView(reinterpret_cast<const char16_t*>(piece.data()), units));
        if (!isCut)
            return text;
    }
}

QByteArray Statement::bytesAt(int column) const
{
    QByteArray bytes("");
    std::array<char, 65536> piece{};
    for (;;) {
        SQLLEN length = 0;
        const SQLRETURN result = SQLGetData(get(), SQLUSMALLINT(column + 1), SQL_C_BINARY,
                                            piece.data(), piece.size(), &length);
        if (result == SQL_NO_DATA)
            return bytes;
        check(result);
        if (length == SQL_NULL_DATA)
            return {};
        const bool isCut = length == SQL_NO_TOTAL || length > SQLLEN(piece.size());
        bytes.append(piece.data(), isCut ? qsizetype(piece.size()) : qsizetype(length));
        if (!isCut)
            return bytes;
    }
}

void Statement::closeCursor()
{
    m_isOnResult = false;
    SQLFreeStmt(get(), SQL_CLOSE);
}

} // namespace warehouse::odbc
