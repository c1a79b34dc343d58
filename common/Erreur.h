#pragma once
#include <QString>
#include <cstdint>
#include <exception>
#include <limits>

class Dialogues;

// A run-time error of the program: a number and its French description,
// thrown where the original platform raised one (16-bit overflow, index out
// of range, failed conversion, missing file, reading past the end).
// Contradictions, refused values and cancelled dialogs are results, never
// errors.
class ErreurExecution : public std::exception
{
public:
    ErreurExecution(int numero, QString description);

    int numero() const { return m_numero; }
    const QString &description() const { return m_description; }
    const char *what() const noexcept override { return m_utf8.constData(); }

    static ErreurExecution argumentIncorrect();   // 5
    static ErreurExecution depassement();         // 6
    static ErreurExecution indiceHorsSelection(); // 9
    static ErreurExecution typeIncompatible();    // 13
    static ErreurExecution fichierIntrouvable();  // 53
    static ErreurExecution finDeFichier();        // 62
    static ErreurExecution accesFichier();        // 75

private:
    int m_numero;
    QString m_description;
    QByteArray m_utf8;
};

// Counters, cell and game numbers are 16-bit: a value that does not fit is
// the overflow error 6.
inline qint16 en16(qint64 valeur)
{
    if (valeur < std::numeric_limits<qint16>::min() || valeur > std::numeric_limits<qint16>::max())
        throw ErreurExecution::depassement();
    return static_cast<qint16>(valeur);
}

// The error report: a box with an OK button only, titled "Sudoku", reading
// "<location> : <number> - <description>".
void ErrorBox(Dialogues &dialogues, const ErreurExecution &erreur, const QString &lieu);
QString texteErreur(const ErreurExecution &erreur, const QString &lieu);

// Runs a procedure's body under its trap: a run-time error ends the body, is
// reported with the procedure's location, and the caller goes on with what the
// body had computed so far.  Returns false when an error was trapped.
template <typename Corps>
bool piege(Dialogues &dialogues, const QString &lieu, Corps &&corps)
{
    try {
        corps();
        return true;
    } catch (const ErreurExecution &e) {
        ErrorBox(dialogues, e, lieu);
    } catch (const std::bad_alloc &) {
        ErrorBox(dialogues, ErreurExecution(7, QStringLiteral("Mémoire insuffisante")), lieu);
    }
    return false;
}
