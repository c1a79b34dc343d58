#pragma once
// Threads that lend a hand to searches by suppositions.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class AtelierMoteur;

// A team of threads that explore parts of searches on behalf of the
// searches that hand them out.  A search gives out work only while a member
// waits idle: the trial of the later candidates of one of its levels, a part
// of its tree that it would explore itself later and in the same way.  When
// it reaches that part it takes back the member's outcome, or explores the
// part itself if no member has started it.  Whoever explored what, a search
// finds what it finds alone.
//
// The members are the threads that call `aider`; `fermer` sends them away.
// The console program's workers join the team once no line is left to
// solve; a team of its own threads (EquipeThreads) serves one solve.
class EquipeRecherche
{
public:
    // One part handed to the team.  It is run once, by a member, unless its
    // owner takes it back first.
    class Tache
    {
    public:
        virtual ~Tache() = default;

        // The owner takes the part back to explore it itself: true when no
        // member had started it (it never will).
        bool reprendre();
        // Waits at most `ms` milliseconds for a started part to end; true
        // once it has.
        bool attendre(int ms);

    protected:
        // Explores the part in the member's workspace.
        virtual void executer(AtelierMoteur &atelier) = 0;

    private:
        friend class EquipeRecherche;
        enum Etat { Attente, EnCours, Finie, Reprise };
        bool commencer();
        void terminer();

        std::atomic<int> m_etat{Attente};
        EquipeRecherche *m_equipe = nullptr;
        std::mutex m_verrou;
        std::condition_variable m_fin;
    };

    EquipeRecherche() = default;
    EquipeRecherche(const EquipeRecherche &) = delete;
    EquipeRecherche &operator=(const EquipeRecherche &) = delete;

    // Whether more members wait idle than parts wait for them: a search
    // hands out work only then.
    bool aideAttendue() const
    {
        return m_inactifs.load(std::memory_order_relaxed) > m_enAttente.load(std::memory_order_relaxed);
    }
    void confier(std::shared_ptr<Tache> tache);
    // Makes the calling thread a member: it runs the parts handed out, in
    // `atelier`, until the team is closed.
    void aider(AtelierMoteur &atelier);
    // Sends the members away once they have ended the part they run; the
    // parts not started are left to their owners.
    void fermer();
    // How many parts the members have run (for the tests).
    long executees() const { return m_executees.load(); }

private:
    std::mutex m_verrou;
    std::condition_variable m_signal;
    std::deque<std::shared_ptr<Tache>> m_file;
    bool m_fermee = false;
    std::atomic<int> m_inactifs{0};
    std::atomic<int> m_enAttente{0};
    std::atomic<long> m_executees{0};
};

// A team of `membres` threads of its own, each with its workspace, for as
// long as it lives.
class EquipeThreads
{
public:
    explicit EquipeThreads(int membres);
    ~EquipeThreads();
    EquipeThreads(const EquipeThreads &) = delete;
    EquipeThreads &operator=(const EquipeThreads &) = delete;

    EquipeRecherche &equipe() { return m_equipe; }

private:
    EquipeRecherche m_equipe;
    std::vector<std::thread> m_threads;
};
