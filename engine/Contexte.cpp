#include "engine/Contexte.h"
#include "common/Erreur.h"

namespace moteur {

Contexte::Contexte(EtatJeu &jeu, Grille &grille)
    : jeu(jeu), grille(grille), symboles(jeu.symboles),
      geo(jeu.symboles.geometrie() ? *jeu.symboles.geometrie() : throw ErreurExecution::indiceHorsSelection()),
      n(geo.n()), nbCases(geo.nbCases())
{
    if (grille.size() != static_cast<std::size_t>(nbCases) + 1)
        throw ErreurExecution::indiceHorsSelection();
    cases.assign(grille.size(), nullptr);
    for (int i = 1; i <= nbCases; ++i) {
        ClsPos *c = grille[static_cast<std::size_t>(i)].get();
        if (!c)
            throw ErreurExecution::indiceHorsSelection();
        cases[static_cast<std::size_t>(i)] = c;
    }
    montre.assign(grille.size(), RienMontre);
    places.assign(static_cast<std::size_t>(n), Candidats());
    lireMontre();
}

void Contexte::lireMontre()
{
    const bool mode3 = jeu.VgMode == 3;
    for (int i = 1; i <= nbCases; ++i) {
        const ClsPos &c = *cases[static_cast<std::size_t>(i)];
        const int p = c.positionValeur();
        const bool visible = c.Etat == 0 || c.Etat == 1 || (c.Etat == 2 && mode3);
        montre[static_cast<std::size_t>(i)] = (p == -1 || !visible) ? RienMontre : (p >= 0 ? p : MontreAutre);
    }
}

QString texteUnite(qint32 code, int numero)
{
    QString t;
    switch (code) {
    case Unite::Carre: t = QStringLiteral(" du carré "); break;
    case Unite::Colonne: t = QStringLiteral(" de la colonne "); break;
    default: t = QStringLiteral(" de la ligne "); break;
    }
    return t + QString::number(numero);
}

Candidats lieux(const Contexte &ctx, const qint16 *unite, int position)
{
    Candidats l;
    for (int k = 0; k < ctx.n; ++k) {
        const int i = unite[k];
        if (ctx.montre[static_cast<std::size_t>(i)] == RienMontre && ctx[i].Possible.contient(position))
            l.ajouter(k);
    }
    return l;
}

void expliquer(Contexte &ctx, ClsPos &cellule, const QString &texte)
{
    piege(ctx.jeu.dialogues, QStringLiteral("FRMSudoku.Explique"), [&] {
        if (texte.isEmpty() || cellule.explicationsSeule())
            return;
        if (!cellule.Explications.isEmpty() && cellule.Explications.contains(texte, Qt::CaseInsensitive))
            return;
        cellule.ajouterExplication(texte);
    });
}

} // namespace moteur
