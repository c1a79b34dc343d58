/*
 * Lets helper threads explore parts of a search. confier queues a part and wakes one sleeping
 * member; aider takes parts from the front and runs them in the caller's workspace. A
 * compare-exchange on the part's state settles whether a member starts it or its owner takes it
 * back, so only one can win.
 */
#include "engine/EquipeRecherche.h"
#include "engine/AtelierMoteur.h"

#include <chrono>

bool EquipeRecherche::Tache::reprendre()
{
    int attendu = Attente;
    if (!m_etat.compare_exchange_strong(attendu, Reprise))
        return false;
    // Null until confier sets it: a part never handed out was never counted as waiting.
    if (m_equipe)
        m_equipe->m_enAttente.fetch_sub(1, std::memory_order_relaxed);
    return true;
}

bool EquipeRecherche::Tache::attendre(int ms)
{
    std::unique_lock<std::mutex> garde(m_verrou);
    return m_fin.wait_for(garde, std::chrono::milliseconds(ms), [this] { return m_etat.load() == Finie; });
}

bool EquipeRecherche::Tache::commencer()
{
    int attendu = Attente;
    if (!m_etat.compare_exchange_strong(attendu, EnCours))
        return false;
    m_equipe->m_enAttente.fetch_sub(1, std::memory_order_relaxed);
    return true;
}

void EquipeRecherche::Tache::terminer()
{
    {
        // Without the lock, the store and notification could fall between a waiter's test and its
        // sleep, leaving it to wait out its timeout.
        const std::lock_guard<std::mutex> garde(m_verrou);
        m_etat.store(Finie);
    }
    m_fin.notify_all();
}

void EquipeRecherche::confier(std::shared_ptr<Tache> tache)
{
    tache->m_equipe = this;
    {
        const std::lock_guard<std::mutex> garde(m_verrou);
        // Counted under the lock, before a member can pop the part and lower the count.
        m_enAttente.fetch_add(1, std::memory_order_relaxed);
        m_file.push_back(std::move(tache));
    }
    m_signal.notify_one();
}

void EquipeRecherche::aider(AtelierMoteur &atelier)
{
    std::unique_lock<std::mutex> garde(m_verrou);
    for (;;) {
        while (!m_file.empty()) {
            // The oldest part first: a search hands out its shallowest
            // levels first, the largest parts of its tree.
            std::shared_ptr<Tache> tache = std::move(m_file.front());
            m_file.pop_front();
            // reprendre changes only the state, so a part taken back stays queued until dropped
            // here.
            if (!tache->commencer())
                continue;
            garde.unlock();
            m_executees.fetch_add(1, std::memory_order_relaxed);
            tache->executer(atelier);
            tache->terminer();
            // Released before relocking, so a last reference destroys the part outside the queue's
            // lock.
            tache.reset();
            garde.lock();
        }
        if (m_fermee)
            return;
        m_inactifs.fetch_add(1, std::memory_order_relaxed);
        m_signal.wait(garde, [this] { return !m_file.empty() || m_fermee; });
        m_inactifs.fetch_sub(1, std::memory_order_relaxed);
    }
}

void EquipeRecherche::fermer()
{
    {
        const std::lock_guard<std::mutex> garde(m_verrou);
        m_fermee = true;
    }
    m_signal.notify_all();
}

EquipeThreads::EquipeThreads(int membres)
{
    for (int k = 0; k < membres; ++k)
        m_threads.emplace_back([this] {
            AtelierMoteur atelier;
            m_equipe.aider(atelier);
        });
}

EquipeThreads::~EquipeThreads()
{
    // Must precede the joins: idle members sleep until the team is closed.
    m_equipe.fermer();
    for (std::thread &t : m_threads)
        t.join();
}
