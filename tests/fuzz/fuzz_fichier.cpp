// The game file reader on any bytes: it accepts or refuses them with its own
// error, and what it accepts writes back to a file that reads again to the
// same content (the names with their control characters written "?"), and
// that writes again to the same bytes.
#include "common/Erreur.h"
#include "files/FichierJeu.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void echec(const char *quoi)
{
    std::fprintf(stderr, "fuzz_fichier : %s\n", quoi);
    std::abort();
}

QString sansControle(QString texte)
{
    for (QChar &c : texte)
        if (c.unicode() < 0x20)
            c = u'?';
    return texte;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    const QByteArray octets(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    FichierJeu lu;
    try {
        lu = lireFichierJeu(octets);
    } catch (const ErreurExecution &e) {
        if (e.description().isEmpty())
            echec("refus sans description");
        return 0;
    }

    const QByteArray ecrit = ecrireFichierJeu(lu);
    FichierJeu relu;
    try {
        relu = lireFichierJeu(ecrit);
    } catch (const ErreurExecution &) {
        echec("le fichier écrit ne se relit pas");
    }
    if (relu.symboles != lu.symboles || relu.grilleInitiale != lu.grilleInitiale)
        echec("symboles ou grille initiale changés");
    if (relu.parties.size() != lu.parties.size() || relu.scores.size() != lu.scores.size())
        echec("nombre de parties ou de scores changé");
    for (qsizetype p = 0; p < lu.parties.size(); ++p)
        if (relu.parties[p].Nom != sansControle(lu.parties[p].Nom) || relu.parties[p].Grille != lu.parties[p].Grille)
            echec("partie changée");
    for (qsizetype s = 0; s < lu.scores.size(); ++s)
        if (relu.scores[s].Joueur != sansControle(lu.scores[s].Joueur) || relu.scores[s].Temps != lu.scores[s].Temps)
            echec("score changé");
    if (ecrireFichierJeu(relu) != ecrit)
        echec("le fichier relu ne s'écrit pas pareil");
    return 0;
}
