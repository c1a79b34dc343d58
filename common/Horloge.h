#pragma once
#include <QDateTime>

// The time of the program comes from here, so that the stopwatch and the best
// scores are tested without waiting.  Moments have whole seconds, as the
// system clock of the original platform gave them.
class Horloge
{
public:
    virtual ~Horloge() = default;
    virtual QDateTime maintenant() const = 0;
};

class HorlogeSysteme : public Horloge
{
public:
    QDateTime maintenant() const override;
};

// A clock that moves only when told to.
class HorlogeManuelle : public Horloge
{
public:
    explicit HorlogeManuelle(QDateTime depart = QDateTime(QDate(2026, 1, 1), QTime(12, 0, 0)))
        : m_instant(std::move(depart)) {}
    QDateTime maintenant() const override { return m_instant; }
    void avancer(qint64 secondes) { m_instant = m_instant.addSecs(secondes); }
    void regler(const QDateTime &instant) { m_instant = instant; }

private:
    QDateTime m_instant;
};
