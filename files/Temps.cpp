/*
 * Converts a number of seconds to its time text and back; reading tries the plain duration first,
 * then the dated form.
 */
#include "files/Temps.h"

#include <QDate>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

QString texteTemps(qint64 secondes)
{
    if (secondes < 0)
        secondes = 0;
    const qint64 heures = secondes / 3600;
    const int minutes = static_cast<int>(secondes / 60 % 60);
    const int reste = static_cast<int>(secondes % 60);
    // 97445 seconds give 27:04:05. The width of 2 is a minimum, so 100 hours or more are written
    // in full.
    return u"%1:%2:%3"_s.arg(heures, 2, 10, QChar(u'0'))
        .arg(minutes, 2, 10, QChar(u'0'))
        .arg(reste, 2, 10, QChar(u'0'));
}

std::optional<qint64> lireTemps(const QString &texte)
{
    // At most nine digits of hours keep the total far inside 64 bits.
    static const QRegularExpression duree(u"^(\\d{1,9}):([0-5]\\d):([0-5]\\d)$"_s);
    static const QRegularExpression avecDate(u"^(\\d{2})/(\\d{2})/(\\d{4}) (\\d{2}):([0-5]\\d):([0-5]\\d)$"_s);

    if (const auto m = duree.match(texte); m.hasMatch())
        return m.captured(1).toLongLong() * 3600 + m.captured(2).toInt() * 60 + m.captured(3).toInt();

    if (const auto m = avecDate.match(texte); m.hasMatch()) {
        // QDate takes year, month, day, hence the reversed captures; a date such as 31/02 is
        // invalid and gives no result.
        const QDate jour(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
        const int heures = m.captured(4).toInt();
        if (!jour.isValid() || heures > 23)
            return std::nullopt;
        // 31/12/1899 03:04:05 is one day after the origin: 86400 + 11045 = 97445 seconds, the same
        // as 27:04:05.
        const qint64 jours = QDate(1899, 12, 30).daysTo(jour);
        if (jours < 0)
            return std::nullopt;
        return jours * 86400 + heures * 3600 + m.captured(5).toInt() * 60 + m.captured(6).toInt();
    }
    return std::nullopt;
}
