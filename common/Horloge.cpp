/*
 * Rebuilds the system time without its milliseconds, so moments have whole seconds.
 */
#include "common/Horloge.h"

QDateTime HorlogeSysteme::maintenant() const
{
    QDateTime instant = QDateTime::currentDateTime();
    const QTime heure = instant.time();
    instant.setTime(QTime(heure.hour(), heure.minute(), heure.second()));
    return instant;
}
