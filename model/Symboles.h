#pragma once
#include "model/Candidats.h"

#include <QHash>
#include <QList>
#include <QString>
#include <array>
#include <memory>
#include <vector>

// The units of a board of n symbols, computed once per board: for every unit
// (code 0 column, 1 row, 2 box; number 1..n) the Index of its n cells in
// ascending order, and for every cell its unit numbers and its rank inside
// each of its units.  The engine walks units through it instead of scanning
// the board.
class Geometrie
{
public:
    explicit Geometrie(int n);

    int n() const { return m_n; }
    int racine() const { return m_racine; }
    int nbCases() const { return m_n * m_n; }
    // The n cells of a unit, in ascending Index order.
    const qint16 *unite(int code, int numero) const { return &m_membres[((code * m_n) + numero - 1) * m_n]; }
    // The number of the unit of type `code` holding the cell.
    qint16 numero(int index, int code) const { return m_numeros[index * 3 + code]; }
    // The rank (0..n-1) of the cell inside its unit of type `code`.
    qint16 rang(int index, int code) const { return m_rangs[index * 3 + code]; }
    // Boards of 64 symbols or fewer: the ranks in unit (code, numero) of the
    // cells that share with the cell of rank k its unit of type `autre`.
    std::uint64_t voisins(int code, int numero, int autre, int k) const
    {
        return m_voisins[static_cast<std::size_t>((((code * m_n) + numero - 1) * m_n + k) * 3 + autre)];
    }
    // The same for every rank of one unit: voisins(code, numero, autre, k)
    // is voisinsDe(code, numero)[3 * k + autre].
    const std::uint64_t *voisinsDe(int code, int numero) const
    {
        return m_voisins.data() + static_cast<std::size_t>(((code * m_n) + numero - 1) * m_n) * 3;
    }

private:
    int m_n;
    int m_racine;
    std::vector<qint16> m_membres;
    std::vector<qint16> m_numeros;
    std::vector<qint16> m_rangs;
    std::vector<std::uint64_t> m_voisins;
};

// The N symbols of a board in their order.  A symbol has a position 0..N-1,
// found from a character whatever its letter case.
class Symboles
{
public:
    Symboles() { m_latin.fill(-1); }

    // Why a symbol string cannot make a board, or an empty text when it can:
    // the length must be a perfect square, and no symbol may appear twice
    // (ignoring case), be the dash, the space or a control character, or be
    // missing from Windows-1252 (the game file's code page).
    static bool acceptable(const QString &texte);
    static bool carreParfait(qsizetype n);

    // Builds the table for a string that `acceptable` accepted.
    explicit Symboles(const QString &texte);

    const QString &texte() const { return m_texte; }
    int n() const { return m_n; }
    int racine() const { return m_racine; }
    QChar symbole(int position) const { return m_texte.at(position); }

    // The position of a character (ignoring case), -1 when it is no symbol.
    int position(QChar c) const
    {
        const char16_t u = c.unicode();
        if (u < 256)
            return m_latin[u];
        return m_autres.value(QChar(u).toCaseFolded().unicode(), -1);
    }
    // position(c) for a character below 256: a lookup with no branch.
    int positionLatin(std::uint8_t u) const { return m_latin[u]; }
    // The position of a one-character text, -1 for any other text.
    int position(const QString &texte) const { return texte.size() == 1 ? position(texte.at(0)) : -1; }

    // The candidate text: the symbols of the set in the board's order.
    QString texte(const Candidats &c) const;
    // The text of one symbol, kept by the table.
    const QString &texteDe(int position) const { return m_uns.at(position); }
    const Candidats &tous() const { return m_tous; }
    // The units of a board of these symbols; null for the empty table.
    const Geometrie *geometrie() const { return m_geometrie.get(); }

private:
    QString m_texte;
    int m_n = 0;
    int m_racine = 0;
    Candidats m_tous;
    std::array<qint16, 256> m_latin;
    QHash<char16_t, qint16> m_autres;
    std::shared_ptr<const Geometrie> m_geometrie;
    // The text of each symbol alone, shared by the candidate texts of one
    // symbol.
    QList<QString> m_uns;
};
