/*
 * Turns a symbol string into lookup tables and works out which cells of its board share a unit.
 * acceptable() has to pass before the constructor runs, as the constructor checks nothing. The
 * geometry is held by shared pointer, so copies of a table use the same one.
 */
#include "model/Symboles.h"
#include "model/ClsPos.h"

#include <QSet>
#include <algorithm>
#include <QStringEncoder>
#include <cmath>

bool Symboles::carreParfait(qsizetype n)
{
    if (n <= 0)
        return false;
    // Squaring the rounded root in integers settles the question: 10 gives r = 3, and 9 differs
    // from 10.
    const auto r = static_cast<qsizetype>(std::llround(std::sqrt(static_cast<double>(n))));
    return r * r == n;
}

bool Symboles::acceptable(const QString &texte)
{
    if (!carreParfait(texte.size()))
        return false;
    QSet<char32_t> vus;
    QStringEncoder encodeur("windows-1252");
    for (QChar c : texte) {
        if (c == u'-' || c == u' ' || c.category() == QChar::Other_Control || c.isSurrogate())
            return false;
        // Qt has no built-in windows-1252 codec on some builds; the string is then refused.
        if (!encodeur.isValid())
            return false;
        const QByteArray octets = encodeur.encode(QString(c));
        if (encodeur.hasError())
            return false;
        const char32_t cle = c.toCaseFolded().unicode();
        if (vus.contains(cle))
            return false;
        vus.insert(cle);
    }
    return true;
}

Symboles::Symboles(const QString &texte) : m_texte(texte)
{
    m_latin.fill(-1);
    m_n = static_cast<int>(texte.size());
    m_racine = static_cast<int>(std::llround(std::sqrt(static_cast<double>(m_n))));
    m_tous = Candidats::tous(m_n);
    for (int p = 0; p < m_n; ++p) {
        const QChar c = texte.at(p);
        // For Ÿ, itself above 255, the lowercase ÿ still gets its entry, so position() needs no
        // folding below 256.
        for (QChar variante : {c, c.toLower(), c.toUpper(), c.toCaseFolded(), c.toTitleCase()}) {
            if (variante.unicode() < 256)
                m_latin[variante.unicode()] = static_cast<qint16>(p);
        }
        m_autres.insert(c.toCaseFolded().unicode(), static_cast<qint16>(p));
        m_uns.append(QString(c));
    }
    if (m_n > 0)
        m_geometrie = std::make_shared<const Geometrie>(m_n);
}

Geometrie::Geometrie(int n) : m_n(n)
{
    m_racine = static_cast<int>(std::llround(std::sqrt(static_cast<double>(n))));
    const int nb = n * n;
    m_membres.assign(static_cast<std::size_t>(3) * nb, 0);
    m_numeros.assign(static_cast<std::size_t>(3) * (nb + 1), 0);
    m_rangs.assign(static_cast<std::size_t>(3) * (nb + 1), 0);
    // Cells already placed in each unit. As i ascends, this count is also the new cell's rank.
    std::vector<int> remplis(static_cast<std::size_t>(3) * n, 0);
    for (int i = 1; i <= nb; ++i) {
        const Numerotation num = numeroter(i, n, m_racine);
        const qint16 numeros[3] = {num.colonne, num.ligne, num.carre};
        for (int code = 0; code < 3; ++code) {
            // Units run columns, rows, boxes: with n = 9, row 2 is u = 10 and its cells start at
            // 90.
            const int u = code * n + numeros[code] - 1;
            const int rang = remplis[u]++;
            m_membres[static_cast<std::size_t>(u) * n + rang] = static_cast<qint16>(i);
            m_numeros[i * 3 + code] = numeros[code];
            m_rangs[i * 3 + code] = static_cast<qint16>(rang);
        }
    }
    // A mask has one bit per rank, so larger boards leave m_voisins empty and voisins() must not
    // be called.
    if (n > 64)
        return;
    m_voisins.assign(static_cast<std::size_t>(9) * nb, 0);
    std::vector<std::uint64_t> parNumero(static_cast<std::size_t>(n) + 1);
    for (int u = 0; u < 3 * n; ++u) {
        const qint16 *membres = &m_membres[static_cast<std::size_t>(u) * n];
        for (int autre = 0; autre < 3; ++autre) {
            // Gathers the ranks by their unit of the other type, then gives each rank its whole
            // group, itself included. In row 1 with n = 9, ranks 0 to 2 share a box and all get
            // mask 7.
            std::fill(parNumero.begin(), parNumero.end(), 0);
            for (int k = 0; k < n; ++k)
                parNumero[static_cast<std::size_t>(numero(membres[k], autre))] |= std::uint64_t{1} << k;
            for (int k = 0; k < n; ++k)
                m_voisins[(static_cast<std::size_t>(u) * n + k) * 3 + autre]
                    = parNumero[static_cast<std::size_t>(numero(membres[k], autre))];
        }
    }
}

QString Symboles::texte(const Candidats &c) const
{
    if (c.unSeul())
        return m_uns.at(c.premier());
    if (c == m_tous)
        return m_texte;
    // The buffer starts uninitialized, so pourChaque must visit exactly compte() positions.
    QString t(c.compte(), Qt::Uninitialized);
    QChar *d = t.data();
    c.pourChaque([&](int p) { *d++ = m_texte.at(p); });
    return t;
}
