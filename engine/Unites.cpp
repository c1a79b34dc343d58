// The small operations through which every technique reads and changes
// candidates, as procedures on their own.  The engine's passes use the
// Contexte forms of the same rules.  Each of them, called alone, works in a
// workspace of its own (the Contexte made without one).
#include "common/Erreur.h"
#include "common/Texte.h"
#include "engine/Contexte.h"

using namespace moteur;


// Slots 1 to n of `serie` receive plain pointers to the cells, in rank order; `grille` keeps
// owning them, so a series must not outlive the cells it was made from.
void GetSerie(EtatJeu &jeu, qint32 code, qint16 numero, Serie &serie, Grille &grille)
{
    piege(jeu.dialogues, QStringLiteral("FRMSudoku.GetSerie"), [&] {
        const Geometrie *geo = jeu.symboles.geometrie();
        // The grid has one slot more than the board has cells, because an Index starts at 1: 81
        // cells need a size of 82. The test comes before `serie` is touched, so a refused call
        // leaves it as it was.
        if (!geo || code < 0 || code > 2 || numero < 1 || numero > geo->n()
            || grille.size() != static_cast<std::size_t>(geo->nbCases()) + 1)
            throw ErreurExecution::indiceHorsSelection();
        // Slot 0 stays null, which is why the loops over a series in the functions below start at
        // 1.
        serie.assign(static_cast<std::size_t>(geo->n()) + 1, nullptr);
        const qint16 *unite = geo->unite(code, numero);
        for (int k = 0; k < geo->n(); ++k)
            serie[static_cast<std::size_t>(k) + 1] = grille[static_cast<std::size_t>(unite[k])].get();
    });
}

std::vector<ClsPos *> GetLocations(EtatJeu &jeu, const Serie &serie, const QString &symbole)
{
    std::vector<ClsPos *> places;
    piege(jeu.dialogues, QStringLiteral("FRMSudoku.GetLocations"), [&] {
        const int p = jeu.symboles.position(symbole);
        // A symbol that is not on the board has no place: the list stays empty and no error is
        // raised.
        if (p < 0)
            return;
        for (std::size_t k = 1; k < serie.size(); ++k) {
            ClsPos *c = serie[k];
            // Candidates alone do not decide: a cell that shows a value is left out even if its
            // candidates still hold the symbol.
            if (c->Valeur().isEmpty() && c->Possible.contient(p))
                places.push_back(c);
        }
    });
    return places;
}

// `change` is set to true or left alone, never reset, so one flag can gather the outcome of
// several calls; the caller has to initialise it.
void Retire(EtatJeu &jeu, ClsPos &cellule, const QString &symbole, bool &change, const QString &texte)
{
    piege(jeu.dialogues, QStringLiteral("FRMSudoku.Retire"), [&] {
        const int p = jeu.symboles.position(symbole);
        // When there is nothing to remove, neither the flag nor the explanations move, so
        // repeating a removal does not count as a second change.
        if (p < 0 || !cellule.Possible.contient(p))
            return;
        cellule.Possible.retirer(p);
        change = true;
        if (!texte.isEmpty())
            Explique(jeu, cellule, texte);
    });
}

QString RetireTous(EtatJeu &jeu, const QString &symboles, const Serie &serie, qint16 index)
{
    QString reste = symboles;
    piege(jeu.dialogues, QStringLiteral("FRMSudoku.RetireTous"), [&] {
        for (std::size_t k = 1; k < serie.size(); ++k) {
            const ClsPos *c = serie[k];
            // `index` is the cell's Index on the board, not its rank in the series. That cell is
            // passed over so that its own value does not strike itself out of the result.
            if (c->Index != index)
                reste = retireTexte(reste, c->Valeur());
        }
    });
    return reste;
}

void Explique(EtatJeu &jeu, ClsPos &cellule, const QString &texte)
{
    piege(jeu.dialogues, QStringLiteral("FRMSudoku.Explique"), [&] {
        if (texte.isEmpty() || cellule.explicationsSeule())
            return;
        // The search ignores case and accepts a match inside a longer text: "Ligne 1" is not added
        // once "ligne 12" is there.
        if (!cellule.Explications.isEmpty() && cellule.Explications.contains(texte, Qt::CaseInsensitive))
            return;
        cellule.ajouterExplication(texte);
    });
}

bool IsLocated(EtatJeu &jeu, const Serie &serie, const QString &symbole)
{
    bool trouve = false;
    piege(jeu.dialogues, QStringLiteral("FRMSudoku.IsLocated"), [&] {
        // Stops at the first match; only shown values are compared, not candidates.
        for (std::size_t k = 1; k < serie.size() && !trouve; ++k)
            trouve = egalTexte(serie[k]->Valeur(), symbole);
    });
    return trouve;
}

// Puts a list of numbers into one canonical form, so that equal sets give equal texts: "3-10-3-2"
// becomes "-2-3-10". Every number has a hyphen before it, the first included, and an empty list
// gives an empty text.
QString GetCombi(EtatJeu &jeu, const QString &liste)
{
    QString combi;
    piege(jeu.dialogues, QStringLiteral("FRMSudoku.GetCombi"), [&] {
        std::vector<int> nombres;
        const QStringList parties = liste.split(u'-', Qt::SkipEmptyParts);
        for (const QString &partie : parties) {
            bool ok = false;
            const int v = partie.toInt(&ok);
            // `combi` is built only after every part has been read, so a part that is no number
            // leaves it empty.
            if (!ok)
                throw ErreurExecution::typeIncompatible();
            nombres.push_back(v);
        }
        std::sort(nombres.begin(), nombres.end());
        // std::unique drops only neighbouring duplicates, hence the sort before it.
        nombres.erase(std::unique(nombres.begin(), nombres.end()), nombres.end());
        for (int v : nombres)
            combi += u'-' + QString::number(v);
    });
    return combi;
}

void ListePossibles(EtatJeu &jeu, qint16 index, Grille &grille)
{
    piege(jeu.dialogues, QStringLiteral("FRMSudoku.ListePossibles"), [&] {
        // Built before the range test, which takes its bound from it.
        Contexte ctx(jeu, grille);
        if (index < 1 || index > ctx.nbCases)
            throw ErreurExecution::indiceHorsSelection();
        montresParUnite(ctx, ctx.masques);
        listePossibles(ctx, index, ctx.masques);
    });
}

bool TestSerie(EtatJeu &jeu, Serie &serie, qint32 code, Grille &grille, Representation representation)
{
    bool change = false;
    piege(jeu.dialogues, QStringLiteral("FRMSudoku.TestSerie"), [&] {
        if (serie.size() < 2 || !serie[1] || code < 0 || code > 2)
            throw ErreurExecution::indiceHorsSelection();
        // Only slot 1 of the series is read: its row, column or box number names the unit, and the
        // check then works on the cells of `grille`.
        const ClsPos &premiere = *serie[1];
        const qint16 numero = code == Unite::Colonne ? premiere.Colonne : code == Unite::Ligne ? premiere.Ligne : premiere.Carre;
        Contexte ctx(jeu, grille);
        ctx.representation = representation;
        change = testSerie(ctx, code, numero);
    });
    return change;
}

bool Inference(EtatJeu &jeu, qint32 code, qint16 numero, const QString &symbole,
               const std::vector<ClsPos *> &places, Grille &grille, const QString &texteUnite)
{
    bool change = false;
    piege(jeu.dialogues, QStringLiteral("FRMSudoku.Inference"), [&] {
        Contexte ctx(jeu, grille);
        const int p = jeu.symboles.position(symbole);
        // An unknown symbol is an error here, whereas GetLocations and Retire simply do nothing.
        if (code < 0 || code > 2 || numero < 1 || numero > ctx.n || p < 0)
            throw ErreurExecution::indiceHorsSelection();
        std::vector<int> indexes;
        for (const ClsPos *c : places)
            indexes.push_back(c->Index);
        // The callee gets the addresses of the local index list and of the caller's text; both
        // stay alive until the call returns.
        change = inference(ctx, code, numero, p, indexes.data(), static_cast<int>(indexes.size()), NomUnite{0, 0, &texteUnite});
    });
    return change;
}

bool NxN(EtatJeu &jeu, Grille &grille, Representation representation)
{
    bool change = false;
    piege(jeu.dialogues, QStringLiteral("FRMSudoku.NxN"), [&] {
        Contexte ctx(jeu, grille);
        ctx.representation = representation;
        change = nxn(ctx);
    });
    return change;
}

qint16 NbARemplir(EtatJeu &jeu, Grille &grille)
{
    qint16 nb = 0;
    piege(jeu.dialogues, QStringLiteral("FRMSudoku.NbARemplir"), [&] {
        Contexte ctx(jeu, grille);
        // Assigned last: until nbARemplir has returned, the result is still 0.
        nb = nbARemplir(ctx);
    });
    return nb;
}

qint16 GrilleCheck(EtatJeu &jeu, Grille &grille)
{
    qint16 resultat = 0;
    piege(jeu.dialogues, QStringLiteral("FRMSudoku.GrilleCheck"), [&] {
        Contexte ctx(jeu, grille);
        resultat = grilleCheck(ctx);
    });
    return resultat;
}
