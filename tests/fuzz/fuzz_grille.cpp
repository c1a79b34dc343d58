// The console program's grid parser on any text, then, on every grid it
// accepts, one evaluation pass as `sudoku-cli evaluer` runs it and a solve
// by deduction as `sudoku-cli resoudre` runs it; with suppositions on 4×4
// boards only, whose search stays small (the fixed order of suppositions
// makes sparse larger boards slow by nature).  A solve that says "solved"
// leaves every symbol once in every unit.
//
// The first byte picks the symbols, the rest is the grid in UTF-8.
#include "app/CliCommun.h"
#include "engine/AtelierMoteur.h"
#include "engine/Evaluation.h"
#include "engine/Resolution.h"
#include "model/Symboles.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

void echec(const char *quoi)
{
    std::fprintf(stderr, "fuzz_grille : %s\n", quoi);
    std::abort();
}

// Every symbol once in each unit, read from the values on the board.
bool resolue(const EtatJeu &jeu)
{
    const Symboles &symboles = jeu.symboles;
    const Geometrie &geometrie = *symboles.geometrie();
    const int n = symboles.n();
    for (int code = 0; code < 3; ++code)
        for (int numero = 1; numero <= n; ++numero) {
            std::vector<bool> vus(std::size_t(n), false);
            const qint16 *cases = geometrie.unite(code, numero);
            for (int k = 0; k < n; ++k) {
                const int p = symboles.position(jeu.VmGrille[std::size_t(cases[k])]->ValeurSaisie());
                if (p < 0 || vus[std::size_t(p)])
                    return false;
                vus[std::size_t(p)] = true;
            }
        }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    if (taille == 0)
        return 0;
    static const QString jeuxDeSymboles[] = {u"1234"_s, u"123456789"_s, u"123456789ABCDEFG"_s, u"aBçD"_s};
    const QString &symboles = jeuxDeSymboles[donnees[0] % std::size(jeuxDeSymboles)];
    const QString texte = QString::fromUtf8(reinterpret_cast<const char *>(donnees + 1), qsizetype(taille - 1));
    // "-" names standard input, which is no input of this target.
    if (texte == u"-"_s)
        return 0;
    // Line ends after the grid go, as for a grid given on the command line.
    const QString grille = texteGrille(texte, int(symboles.size()));

    PlateauCli evalue;
    try {
        construirePlateau(evalue, symboles);
        chargerGrille(evalue, grille);
    } catch (const ErreurCli &e) {
        if (e.message.isEmpty())
            echec("refus sans message");
        return 0;
    }
    AtelierMoteur atelier;
    evalue.jeu.VgMode = Mode::Jeu;
    Evaluation(evalue.jeu, evalue.jeu.VmGrille, 2, false, atelier);

    PlateauCli plateau;
    construirePlateau(plateau, symboles);
    chargerGrille(plateau, grille);
    EtatJeu &jeu = plateau.jeu;
    jeu.VgMode = Mode::Jeu;
    MemoirePasse1 memoire;
    const qint16 resultat = Evaluation(jeu, jeu.VmGrille, 2, false, atelier, &memoire);
    jeu.VgVoirSolution = false;
    jeu.VmResolu = false;
    const ResultatJeuAuto bilan = JeuAutoEvaluee(jeu, symboles.size() == 4, atelier, memoire, resultat);
    if (bilan.calcule && bilan.resultat == 0 && !resolue(jeu))
        echec("grille dite résolue sans l'être");
    return 0;
}
