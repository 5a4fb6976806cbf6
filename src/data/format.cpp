/*
 * Turns stored values into display text and typed text back into values. A number's picture serves
 * both ways: it sets places and commas for display, and as an edit mask it limits the digits
 * accepted. Typed numbers and dates are first brought to half-width characters, while text is kept
 * as typed.
 */
#include "data/format.h"

#include "data/failure.h"

#include <QRegularExpression>

namespace warehouse {
namespace {

bool isPicture(const QString& pattern)
{
    return pattern.contains('#') || pattern.contains('0');
}

int digitsOf(const QString& picture)
{
    return static_cast<int>(picture.count('#') + picture.count('0'));
}

int placesOf(const QString& picture)
{
    // A picture without a point has an empty second section, and so no places.
    return digitsOf(picture.section('.', 1));
}

QString formattedNumber(Decimal number, const QString& picture)
{
    QString text = number.rounded(placesOf(picture)).toString();
    if (picture.contains(',')) {
        const qsizetype firstDigit = text.startsWith('-') ? 1 : 0;
        // Goes from right to left, so that a comma put in does not shift the places still to come.
        // The sign is no digit: -123456 becomes -123,456, not -,123,456.
        for (auto at = text.section('.', 0, 0).size() - 3; at > firstDigit; at -= 3)
            text.insert(at, ',');
    }
    return text;
}

/// A Chinese input method gives full-width digits and "。" for the point.
QString halfWidth(const QString& typed)
{
    // Normalizing comes first because it also turns the half-width "。" into the full-width one
    // that is then replaced.
    return typed.normalized(QString::NormalizationForm_KC).replace("。", ".").trimmed();
}

Value enteredText(const QString& typed, int width)
{
    // Counts code points, as a character outside the basic plane takes two units in a QString.
    if (typed.toUcs4().size() > width)
        throw Failure(QString("最多只能输入 %1 个字符").arg(width));
    return typed;
}

Value enteredNumber(QString typed, int scale, const QString& mask)
{
    // Commas count only between thousands: "1,5" is a slip, not fifteen.
    static const QRegularExpression grouped(R"(^[-+]?\d{1,3}(,\d{3})+(\.\d*)?$)");
    if (grouped.match(typed).hasMatch())
        typed.remove(',');

    const bool masked = isPicture(mask);
    const int places = masked ? std::min(placesOf(mask), scale) : scale;
    const auto number = Decimal::parse(typed.toStdString(), places);
    if (!number)
        throw Failure("请输入数字");
    // Checked after rounding, which can add a digit: under the mask "##0.00", 999.995 becomes
    // 1000.00 and is refused.
    if (number->wholeDigits() > Type::precision - scale ||
        (masked && number->wholeDigits() > digitsOf(mask) - placesOf(mask)))
        throw Failure("数值太大");
    // Fills up to the column's scale when the mask has fewer places: 1.24 in a column of four
    // becomes 1.2400.
    return number->rounded(scale);
}

Value enteredDate(const QString& typed)
{
    constexpr int firstYear = 1900;
    constexpr int lastYear = 2999;
    for (const char* pattern : {"yyyy-M-d", "yyyy/M/d", "yyyy.M.d", "yyyyMMdd"}) {
        const QDate date = QDate::fromString(typed, QLatin1String(pattern));
        if (date.isValid() && date.year() >= firstYear && date.year() <= lastYear)
            return DateTime{date};
    }
    throw Failure("请按 yyyy-mm-dd 输入有效的日期");
}

} // namespace

QString formatted(const Value& value, const QString& pattern)
{
    if (value.is<Decimal>() && isPicture(pattern))
        return formattedNumber(value.number(), pattern);
    if (value.is<DateTime>()) { // in one form, however it was stored
        const DateTime moment = value.dateTime();
        return pattern == format::date ? moment.date.toString(Qt::ISODate)
                                       : DateTime{moment.date, moment.time}.toString();
    }
    return value.text();
}

Value entered(const QString& typed, Type type, const QString& mask)
{
    // Returns before the test for emptiness, so empty text stays text and does not become null.
    if (type.kind == Type::Kind::Text)
        return enteredText(typed, type.width);
    const QString plain = halfWidth(typed);
    if (plain.isEmpty())
        return {};
    return type.kind == Type::Kind::Number ? enteredNumber(plain, type.scale, mask)
                                           : enteredDate(plain);
}

} // namespace warehouse
