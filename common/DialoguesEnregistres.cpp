/*
 * Stands in for the user: each box is first recorded in vus, then answered from the script for its
 * kind. Queued answers are used up in order, one per box, and an empty queue gives the refusing or
 * cancelling answer. The counting methods read vus alone, so vider resets them but leaves the
 * scripts in place.
 */
#include "common/DialoguesEnregistres.h"

void DialoguesEnregistres::message(const QString &texte, const QString &titre)
{
    vus.append({Genre::Message, texte, titre, {}});
}

bool DialoguesEnregistres::question(const QString &texte, const QString &titre)
{
    vus.append({Genre::Question, texte, titre, {}});
    return reponses.isEmpty() ? false : reponses.dequeue();
}

Dialogues::Reponse DialoguesEnregistres::questionAnnulable(const QString &texte, const QString &titre)
{
    vus.append({Genre::QuestionAnnulable, texte, titre, {}});
    return reponsesAnnulables.isEmpty() ? Reponse::Annuler : reponsesAnnulables.dequeue();
}

bool DialoguesEnregistres::remplacer(const QString &chemin, const QString &titre)
{
    vus.append({Genre::Remplacer, chemin, titre, {}});
    return remplacements.isEmpty() ? false : remplacements.dequeue();
}

QString DialoguesEnregistres::saisie(const QString &invite, const QString &titre, const QString &defaut)
{
    vus.append({Genre::Saisie, invite, titre, defaut});
    return saisies.isEmpty() ? QString() : saisies.dequeue();
}

QString DialoguesEnregistres::fichier(const QString &repertoire, const QString &titre, const QString &filtre)
{
    // The filter goes into texte and the directory into defaut, unlike the parameter order.
    vus.append({Genre::Fichier, filtre, titre, repertoire});
    return fichiers.isEmpty() ? QString() : fichiers.dequeue();
}

void DialoguesEnregistres::parties(ModeleParties &modele)
{
    vus.append({Genre::Parties, {}, {}, {}});
    if (choixParties)
        choixParties(modele);
}

void DialoguesEnregistres::aPropos()
{
    vus.append({Genre::APropos, {}, {}, {}});
}

bool DialoguesEnregistres::nouvellePartie(ChoixNouvellePartie &choix)
{
    vus.append({Genre::NouvellePartie, {}, {}, {}});
    // The first test keeps an unset function from being called, which would throw.
    return choixNouvellePartie && choixNouvellePartie(choix);
}

bool DialoguesEnregistres::travailLong(const QString &texte, const Travail &travail)
{
    vus.append({Genre::Travail, texte, {}, {}});
    // A copy, so that each long work starts with the full count.
    int restants = annulerTravailApres;
    bool annule = false;
    travail([&] {
        // With annulerTravailApres at 2, two requests get true, the third and later ones false; a
        // negative count reaches neither branch. Work that ends before the third request counts as
        // completed.
        if (restants == 0)
            annule = true;
        else if (restants > 0)
            --restants;
        return !annule;
    });
    return !annule;
}

QStringList DialoguesEnregistres::messages() const
{
    QStringList textes;
    for (const Vu &vu : vus)
        if (vu.genre == Genre::Message)
            textes.append(vu.texte);
    return textes;
}

qsizetype DialoguesEnregistres::compte(Genre genre) const
{
    return std::count_if(vus.begin(), vus.end(), [genre](const Vu &vu) { return vu.genre == genre; });
}

qsizetype DialoguesEnregistres::compteMessage(const QString &texte) const
{
    // Matches the whole text, case included, and only among message boxes.
    return std::count_if(vus.begin(), vus.end(), [&texte](const Vu &vu) {
        return vu.genre == Genre::Message && vu.texte == texte;
    });
}
