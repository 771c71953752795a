// Announcements: Qt's own announcement event where Qt has one (6.8 on), else notifications of a
// status bar of their own, which a screen reader reads from the program when they show.
#include "plateforme/annonces.h"

#include "plateforme/attente.h"

#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVersionNumber>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <deque>
#include <thread>

namespace annonces {

namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Qt 6.4 tells a screen reader of a changed name with the object in place of the name, which
// Orca cannot speak; a notification that shows is read from the program itself, name and all.
// Each announcement is a notification of its own, never renamed: a reader still busy with the
// one before reads the words that were meant for it.
class Annonce : public QWidget
{
    Q_OBJECT
public:
    Annonce(const QString &texte, QWidget *barre) : QWidget(barre), m_texte(texte)
    {
        // Nothing to see, to click or to reach with Tab.
        setFixedSize(0, 0);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    const QString &texte() const { return m_texte; }

private:
    const QString m_texte;
};

// A notification inside a status bar is said as it stands, without its role's name before it.
class BarreAnnonces : public QWidget
{
    Q_OBJECT
public:
    explicit BarreAnnonces(QWidget *fenetre) : QWidget(fenetre)
    {
        setObjectName(QStringLiteral("Annonces"));
        setFixedSize(0, 0);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void dire(const QString &texte)
    {
        auto *annonce = new Annonce(texte, this);
        m_annonces.push_back(annonce);
        // A reader may still ask for the last few; older ones go.
        while (m_annonces.size() > Gardees) {
            delete m_annonces.front();
            m_annonces.pop_front();
        }
        // Showing it is what the reader hears of.
        annonce->show();
    }

private:
    static constexpr std::size_t Gardees = 8;
    std::deque<QPointer<Annonce>> m_annonces;
};

class AnnonceAccessible : public QAccessibleWidget
{
public:
    explicit AnnonceAccessible(Annonce *a) : QAccessibleWidget(a, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const Annonce *>(object())->texte();
        return {};
    }
};

QAccessibleInterface *fabrique(const QString &classe, QObject *objet)
{
    if (classe == QLatin1String(Annonce::staticMetaObject.className()))
        return new AnnonceAccessible(static_cast<Annonce *>(objet));
    if (classe == QLatin1String(BarreAnnonces::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget *>(objet), QAccessible::StatusBar);
    return nullptr;
}

BarreAnnonces *barreDe(QWidget *fenetre)
{
    static const bool installee = (QAccessible::installFactory(fabrique), true);
    Q_UNUSED(installee);
    auto *barre = fenetre->findChild<BarreAnnonces *>(QString(), Qt::FindDirectChildrenOnly);
    if (!barre) {
        barre = new BarreAnnonces(fenetre);
        barre->show();
    }
    return barre;
}
#endif

// Said to the screen reader, from `fenetre`.
void dire(QWidget *fenetre, const QString &texte)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Read as it stands, with no role's name before it.
    QAccessibleAnnouncementEvent evenement(fenetre, texte);
    QAccessible::updateAccessibility(&evenement);
#else
    barreDe(fenetre)->dire(texte);
#endif
}

struct EnAttente
{
    QPointer<QWidget> fenetre;
    QStringList textes;
    // How long it may wait for the window to be active again; zero: it does not wait.
    std::chrono::milliseconds activation{};
};

std::deque<EnAttente> &enAttente()
{
    static std::deque<EnAttente> attente;
    return attente;
}

std::function<void(const QString &)> &temoin()
{
    static std::function<void(const QString &)> t;
    return t;
}

bool retenue()
{
    for (const EnAttente &a : enAttente())
        if (a.activation > std::chrono::milliseconds::zero() && a.fenetre
            && !a.fenetre->isActiveWindow())
            return true;
    return false;
}

QTimer *minuteur(void (*alarme)())
{
    auto *t = new QTimer(QCoreApplication::instance());
    t->setSingleShot(true);
    QObject::connect(t, &QTimer::timeout, alarme);
    return t;
}

// Once its window is back in front, what waited for it is said.
QTimer &limite()
{
    static QPointer<QTimer> limite;
    if (!limite) {
        limite = minuteur([] { publier(); });
        QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, limite, [] {
            if (limite->isActive() && !retenue())
                publier();
        });
    }
    return *limite;
}

void echeance()
{
    if (!retenue()) {
        publier();
        return;
    }
    std::chrono::milliseconds attente{};
    for (const EnAttente &a : enAttente())
        attente = std::max(attente, a.activation);
    limite().start(attente);
}

// One timer for all that is pending: the latest time asked for wins.
QTimer &minuterie()
{
    static QPointer<QTimer> minuterie;
    if (!minuterie)
        minuterie = minuteur(&echeance);
    return *minuterie;
}

} // namespace

bool nomDuFocusDit()
{
    static const bool dit = QLibraryInfo::version() >= QVersionNumber(6, 8);
    return dit;
}

void annoncer(QWidget *fenetre, const QString &texte, Patience patience)
{
    if (!fenetre || texte.isEmpty())
        return;
    std::deque<EnAttente> &attente = enAttente();
    // Asked while what is pending already waits for its window: it waits with it.
    if (!limite().isActive()) {
        QTimer &t = minuterie();
        if (!t.isActive() || t.remainingTimeAsDuration() < patience.apres)
            t.start(patience.apres);
    }
    if (attente.empty() || attente.back().fenetre != fenetre)
        attente.push_back({fenetre, {}});
    attente.back().textes.append(texte);
    attente.back().activation = std::max(attente.back().activation, patience.activation);
}

bool publier()
{
    minuterie().stop();
    limite().stop();
    std::deque<EnAttente> enCours;
    enCours.swap(enAttente());
    bool dit = false;
    for (const EnAttente &a : enCours) {
        if (!a.fenetre)
            continue;
        dit = true;
        // One handler's news said in one go: a later notification would cut the one before.
        const QString texte = a.textes.join(QStringLiteral(". "));
        if (temoin())
            temoin()(texte);
        dire(a.fenetre, texte);
    }
    return dit;
}

void publierAvantUneBoite()
{
    if (!publier() || !QAccessible::isActive())
        return;
    const auto fin = std::chrono::steady_clock::now() + PauseAvantBoite;
    // A short pace: the reader's questions are answered as they come.
    attente::attendreEnDessinant([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
        return std::chrono::steady_clock::now() >= fin;
    });
}

void ecouter(std::function<void(const QString &)> t)
{
    temoin() = std::move(t);
}

} // namespace annonces

#include "annonces.moc"
