// The game in English, as a desktop that speaks English starts it: no French left in what the
// player sees or a screen reader reads, in the main window, its menus and the About window.
#include "doubles/game/banc.h"
#include "doubles/plateforme/oreille.h"
#include "game/aide/fenetreaide.h"
#include "socle/langue.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>

class TestAnglais : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fenetrePrincipale();
    void aPropos();
    void carteRetourneeDite();
    void paireEtVictoireDites();
    void question();
    void aide_data();
    void aide();
};

namespace {

// What gives French away: its accents and quotes, and the words the game's texts use most.
bool francais(const QString &texte)
{
    static const QRegularExpression indices(
        QStringLiteral(
            "[éèêàâçôûùîïœ«»]|\\b(de|la|le|les|une|un|du|des|et|carte|cartes|partie|jeu|aide|"
            "coups?|temps|niveau|facile|moyen|difficile|recommencer|tricher|trichier|quitter|"
            "paire|paires|trouvée|nouvelle)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return indices.match(texte).hasMatch();
}

// Every text `fenetre` shows or gives a screen reader, each with where it was found.
QStringList textes(QWidget *fenetre)
{
    QStringList sortie;
    auto garder = [&](const QObject *o, const char *quoi, QString t) {
        t.remove(QLatin1Char('&'));
        if (!t.trimmed().isEmpty())
            sortie.append(QStringLiteral("%1 %2: %3").arg(o->objectName(), QLatin1String(quoi), t));
    };
    QList<QWidget *> widgets = fenetre->findChildren<QWidget *>();
    widgets.prepend(fenetre);
    for (QWidget *w : widgets) {
        garder(w, "title", w->windowTitle());
        garder(w, "tip", w->toolTip());
        garder(w, "status", w->statusTip());
        if (auto *l = qobject_cast<QLabel *>(w))
            garder(w, "text", l->text());
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            garder(w, "text", b->text());
        if (QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w)) {
            garder(w, "name", i->text(QAccessible::Name));
            garder(w, "description", i->text(QAccessible::Description));
        }
        for (QAction *a : w->actions()) {
            garder(a, "entry", a->text());
            garder(a, "status", a->statusTip());
        }
    }
    return sortie;
}

void sansFrancais(const QStringList &vus)
{
    QStringList restes;
    for (const QString &t : vus)
        if (francais(t.section(QStringLiteral(": "), 1)))
            restes.append(t);
    QVERIFY2(restes.isEmpty(), qPrintable(restes.join(u'\n')));
}

} // namespace

void TestAnglais::initTestCase()
{
    QVERIFY(parlerLaLangueDuBureau());
    // The English run: a translation that did not load must fail it, not pass it in French.
    QVERIFY2(langue::courante() == u"en", "the English translation is not in use (LANGUAGE=en?)");
}

void TestAnglais::fenetrePrincipale()
{
    Banc b;
    const QStringList vus = textes(b.jeu.get());
    QVERIFY(!vus.isEmpty());
    sansFrancais(vus);
    QStringList menus;
    for (QAction *a : b.jeu->menuBar()->actions())
        menus.append(a->text());
    QVERIFY2(!menus.contains(QStringLiteral("&Jeu")), qPrintable(menus.join(u", ")));
}

void TestAnglais::aPropos()
{
    Banc b;
    b.jeu->findChild<QAction *>(QStringLiteral("MenuPoitAProp"))->trigger();
    QWidget *about = aboutOuverte();
    QVERIFY(about);
    sansFrancais(textes(about));
    about->close();
}

// A card turned is named to a screen reader in English, its face included.
void TestAnglais::carteRetourneeDite()
{
    Banc b;
    b.cliquer(0);
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(b.carte(0));
    QVERIFY(i);
    const QString nom = i->text(QAccessible::Name);
    QVERIFY2(!francais(nom), qPrintable(nom));
}

// A screen reader hears each pair's news in English, and the win's box says it in English.
void TestAnglais::paireEtVictoireDites()
{
    Banc b;
    Oreille oreille;
    b.jouerDesPaires(1);
    const QStringList entendu = oreille.ecouter();
    QVERIFY2(entendu.filter(QStringLiteral("Pair found. Score: 1")).size() == 1,
             qPrintable(entendu.join(u" | ")));
    sansFrancais(entendu);
    b.jouerJusquALaVictoire();
    QVERIFY(!b.boite.boites.isEmpty());
    const auto &victoire = b.boite.boites.constLast();
    QCOMPARE(victoire.titre, QStringLiteral("Well done!"));
    sansFrancais({victoire.texte});
    sansFrancais(oreille.ecouter());
}

// The question before a new game, in English.
void TestAnglais::question()
{
    Banc b;
    b.boite.reponse = BoiteMessage::Non;
    b.jeu->findChild<QAction *>(QStringLiteral("MenuFichRecom"))->trigger();
    QVERIFY(!b.boite.boites.isEmpty());
    QCOMPARE(b.boite.boites.constLast().texte, QStringLiteral("Do you really want to restart?"));
    sansFrancais({b.boite.boites.constLast().titre});
}

void TestAnglais::aide_data()
{
    QTest::addColumn<QString>("sorte");
    QTest::newRow("the English help") << QStringLiteral("file");
    QTest::newRow("no English help in the files folder") << QStringLiteral("none");
    QTest::newRow("the English help a pipe") << QStringLiteral("pipe");
}

// F1 opens the English help; where the files folder has none, the French one rather than none;
// an English help that cannot be read is said so in English, at once, and the game goes on.
void TestAnglais::aide()
{
    QFETCH(QString, sorte);
    const bool anglaise = sorte == u"file";
    QTemporaryDir dossier;
    const QDir donnees(QStringLiteral(DOSSIER_DONNEES));
    for (const QString &f : donnees.entryList(QDir::Files))
        if (anglaise || f != u"Paironde_en.hlp")
            QVERIFY(QFile::copy(donnees.filePath(f), dossier.filePath(f)));
    if (sorte == u"pipe")
        QCOMPARE(
            ::mkfifo(
                QFile::encodeName(dossier.filePath(QStringLiteral("Paironde_en.hlp"))).constData(),
                0600),
            0);
    Banc b(dossier.path());
    b.jeu->findChild<QAction *>(QStringLiteral("MenuPoitAide"))->trigger();
    if (sorte == u"pipe") {
        QTRY_COMPARE(b.boite.boites.size(), 1);
        QVERIFY2(b.boite.textes().constFirst().contains(QStringLiteral("cannot be found or read")),
                 qPrintable(b.boite.textes().constFirst()));
        sansFrancais(b.boite.textes());
        b.cliquer(0);
        QVERIFY(b.jeu->partie().NbCoups() > 0);
        return;
    }
    QTRY_VERIFY(b.jeu->fenetreAide());
    FenetreAide *aide = b.jeu->fenetreAide();
    QCOMPARE(aide->toPlainText().contains(QStringLiteral("The aim of the game")), anglaise);
    QCOMPARE(aide->toPlainText().contains(QStringLiteral("Trichier")), !anglaise);
    QVERIFY(b.boite.boites.isEmpty());
    QVERIFY(!francais(aide->windowTitle()));
}

QTEST_MAIN(TestAnglais)
#include "tst_anglais.moc"
