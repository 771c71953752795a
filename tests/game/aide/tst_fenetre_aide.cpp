// The help window by the keys: a link takes the caret, the view and a screen reader to its
// section, and Alt+Left brings them back to the link.
#include "doubles/plateforme/oreille.h"
#include "game/aide/fenetreaide.h"

#include <QAccessible>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <memory>

namespace {

// Long enough for a window manager that takes its time; a shown window is active at once on the
// offscreen platform.
constexpr int DelaiActivation = 30000;

// The accessibility events sent for one widget while it lives; Qt 6.4's offscreen platform sends
// a test none.
class Evenements
{
public:
    explicit Evenements(QObject *objet)
    {
        // The target is set and the old events dropped before the handler goes in, so the list
        // holds nothing from an earlier watch. The state is shared, so two of these must not live
        // at once.
        suivi() = objet;
        vus().clear();
        QAccessible::installUpdateHandler(&noter);
    }
    ~Evenements()
    {
        QAccessible::installUpdateHandler(nullptr);
        suivi() = nullptr;
    }
    // Where each caret move told put the caret.
    QList<int> curseurs() const
    {
        QList<int> c;
        for (const auto &[type, position] : vus())
            if (type == QAccessible::TextCaretMoved)
                c << position;
        return c;
    }
    bool selectionDite() const
    {
        for (const auto &[type, position] : vus())
            if (type == QAccessible::TextSelectionChanged)
                return true;
        return false;
    }

private:
    // Qt takes a plain function as its update handler, with no object attached, so the watched
    // widget and the events seen are kept in statics that noter() can reach.
    static QObject *&suivi()
    {
        static QObject *o = nullptr;
        return o;
    }
    static QList<std::pair<QAccessible::Event, int>> &vus()
    {
        static QList<std::pair<QAccessible::Event, int>> v;
        return v;
    }
    static void noter(QAccessibleEvent *e)
    {
        if (e->object() != suivi())
            return;
        // The cast is valid for a caret event, whose position is kept; other types are stored with
        // -1, and curseurs() leaves them out by their type.
        const int position = e->type() == QAccessible::TextCaretMoved
            ? static_cast<QAccessibleTextCursorEvent *>(e)->cursorPosition()
            : -1;
        vus().append({e->type(), position});
    }
};

// The heading that reads `texte`.
QTextBlock titre(const QTextDocument *document, const QString &texte)
{
    // The heading level tells a section's heading from the line of the contents that has the same
    // words. With no match the block returned is invalid, which callers can test with isValid().
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next())
        if (b.text().trimmed() == texte && b.blockFormat().headingLevel() > 0)
            return b;
    return {};
}

// Where the link reading `texte` starts and ends; `rang` links reading it come before.
std::pair<int, int> etendue(const QTextDocument *document, const QString &texte, int rang = 0)
{
    // The rank comes last in the condition, so it counts down on matching links alone: with rang 1
    // the first match sees 1 and is passed over, the second sees 0 and is returned. Positions are
    // document positions, the end being one past the last character; {-1, -1} means no such link.
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next())
        for (auto m = b.begin(); !m.atEnd(); ++m)
            if (m.fragment().charFormat().isAnchor()
                && !m.fragment().charFormat().anchorHref().isEmpty() && m.fragment().text() == texte
                && rang-- == 0)
                return {m.fragment().position(), m.fragment().position() + texte.size()};
    return {-1, -1};
}

// Where the caret is put before a key.
enum class Depart { Titre, Lien, Debut, Fin };

// Where a screen reader finds the caret when it asks.
int curseurLu(FenetreAide &aide)
{
    // Goes through the accessibility interface rather than textCursor(), so the tests check what
    // assistive software is told, not just what the editor holds.
    return QAccessible::queryAccessibleInterface(&aide)->textInterface()->cursorPosition();
}

// Whether the caret shows in the window's view.
bool curseurVisible(const FenetreAide &aide)
{
    return aide.viewport()->rect().contains(aide.cursorRect());
}

} // namespace

// Each test starts on a fresh window with the help file loaded, opened by init() and destroyed by
// cleanup(). The helpers below check with QtTest macros, which on failure return from the helper
// and not from the test, so a test that goes on after them asks QTest::currentTestFailed().
class TestFenetreAide : public QObject
{
    Q_OBJECT
private slots:
    // Accessibility is switched on by hand, since no screen reader runs beside the tests to do it;
    // the check on caret events still asks isActive() first.
    void initTestCase() { QAccessible::setActive(true); }
    void init();
    void cleanup() { m_aide.reset(); }

    void unLienMeneASaSection_data();
    void unLienMeneASaSection();
    // Shares the rows of the outward trip, so each link followed there is also come back from
    // here.
    void altGaucheRevientAuLien_data() { unLienMeneASaSection_data(); }
    void altGaucheRevientAuLien();
    void altGaucheRemonteChaqueLienSuivi();
    void unLienSansAncreNeMeneNullePart_data();
    void unLienSansAncreNeMeneNullePart();
    void tabPartDuCurseur_data();
    void tabPartDuCurseur();
    void entreeSuitLeLienDuCurseur_data();
    void entreeSuitLeLienDuCurseur();

private:
    bool ouvrir(const QString &fichier);
    // Takes the link `texte` in hand: Tab `fois` times (Shift+Tab when negative), or, for a
    // click, the link scrolled into view.
    void atteindre(const QString &texte, int fois, bool clic);
    // Enter on the link reached, or a click on it.
    void activer(const QString &texte, bool clic);
    void suivre(const QString &texte, int fois, bool clic)
    {
        atteindre(texte, fois, clic);
        activer(texte, clic);
    }

    // setPosition() moves the anchor along with the caret, so any selection is dropped;
    // setTextCursor() then scrolls the caret into view.
    void placer(int position)
    {
        QTextCursor curseur(m_aide->document());
        curseur.setPosition(position);
        m_aide->setTextCursor(curseur);
    }

    std::unique_ptr<FenetreAide> m_aide;
};

void TestFenetreAide::init()
{
    QVERIFY(ouvrir(QStringLiteral(DOSSIER_DONNEES "/Paironde.hlp")));
}

// Loads before showing, then waits for the window to be active with the focus, as the key tests
// need. A second call in the same test replaces the window init() opened. False means the file was
// refused or the focus never came.
bool TestFenetreAide::ouvrir(const QString &fichier)
{
    m_aide = std::make_unique<FenetreAide>();
    if (!m_aide->charger(fichier))
        return false;
    m_aide->show();
    m_aide->activateWindow();
    return QTest::qWaitForWindowActive(m_aide.get(), DelaiActivation) && m_aide->hasFocus();
}

void TestFenetreAide::atteindre(const QString &texte, int fois, bool clic)
{
    // For a click the caret is merely put at the link's start, which scrolls it into view; `fois`
    // is not used and nothing is selected.
    if (clic) {
        QTextCursor curseur(m_aide->document());
        curseur.setPosition(etendue(m_aide->document(), texte).first);
        m_aide->setTextCursor(curseur);
        return;
    }
    for (int i = 0; i < std::abs(fois); ++i)
        QTest::keyClick(m_aide.get(), Qt::Key_Tab, fois < 0 ? Qt::ShiftModifier : Qt::NoModifier);
    // Tab is expected to leave the link selected, so a wrong number of presses shows up here
    // rather than after Enter.
    QCOMPARE(m_aide->textCursor().selectedText(), texte);
}

void TestFenetreAide::activer(const QString &texte, bool clic)
{
    if (!clic) {
        QTest::keyClick(m_aide.get(), Qt::Key_Return);
        return;
    }
    // One character into the link, so that the click lands on its text and not on its left edge.
    // cursorRect() is in viewport coordinates, hence the click sent to the viewport.
    QTextCursor curseur(m_aide->document());
    curseur.setPosition(etendue(m_aide->document(), texte).first + 1);
    QTest::mouseClick(m_aide->viewport(), Qt::LeftButton, {}, m_aide->cursorRect(curseur).center());
}

// `tabs` counts from the top of the page, -1 being one Shift+Tab, which wraps round to the last
// link; click rows leave it at 0. `ensuite` is how the block after the heading begins, which for a
// table is its first cell.
void TestFenetreAide::unLienMeneASaSection_data()
{
    QTest::addColumn<QString>("lien");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<bool>("clic");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("ensuite");

    QTest::newRow("the first of the contents") << "Le but du jeu" << 1 << false << "Le but du jeu"
                                               << "Sur le plateau sont posées 40 cartes";
    QTest::newRow("a section that opens on a table") << "Le clavier" << 7 << false << "Le clavier"
                                                     << "Touche";
    QTest::newRow("the last section, too near the end to come to the top")
        << "Bon à savoir" << 8 << false << "Bon à savoir"
        << "Une nouvelle partie décoche";
    QTest::newRow("a link in the text, to a heading inside a section")
        << "Jouer au clavier" << 9 << false << "Jouer au clavier"
        << "Une partie entière se joue au clavier";
    QTest::newRow("the last link, back to the top")
        << "Retour en haut de la page" << -1 << false << "Paironde v2.0 : l'aide"
        << "Bienvenue dans Paironde";
    QTest::newRow("a click on a link of the contents") << "Le clavier" << 0 << true << "Le clavier"
                                                       << "Touche";
    QTest::newRow("a click on the last link")
        << "Retour en haut de la page" << 0 << true << "Paironde v2.0 : l'aide"
        << "Bienvenue dans Paironde";
}

void TestFenetreAide::unLienMeneASaSection()
{
    QFETCH(QString, lien);
    QFETCH(int, tabs);
    QFETCH(bool, clic);
    QFETCH(QString, titre);
    QFETCH(QString, ensuite);
    // The fetched column `titre` hides the function of that name, so the call needs the `::`.
    const QTextBlock section = ::titre(m_aide->document(), titre);
    QVERIFY(section.isValid());
    atteindre(lien, tabs, clic);
    QVERIFY(!QTest::currentTestFailed());

    // Both listeners start after the link is reached: what Tab had said is published before
    // Oreille begins to listen, and is not counted below.
    Oreille oreille;
    Evenements evenements(m_aide.get());
    activer(lien, clic);

    // The caret at the start of the heading, in view; a screen reader reads from there, told of
    // the move and of the heading.
    QCOMPARE(m_aide->textCursor().position(), section.position());
    QVERIFY(!m_aide->textCursor().hasSelection());
    QVERIFY(curseurVisible(*m_aide));
    // The section below its heading, as much of it as the view holds.
    const QScrollBar *barre = m_aide->verticalScrollBar();
    // The heading should come into the top quarter of the view, unless the page is already
    // scrolled to its end and can go no further.
    QVERIFY(m_aide->cursorRect().top() < m_aide->viewport()->height() / 4
            || barre->value() == barre->maximum());
    QCOMPARE(curseurLu(*m_aide), section.position());
    if (QAccessible::isActive())
        QCOMPARE(evenements.curseurs().last(), section.position());
    // An exact match: the heading is said once, and nothing else is said with it.
    QCOMPARE(oreille.ecouter(), QStringList{titre});

    // The next line is the section's, and the view stays on it.
    const int vue = barre->value();
    QTest::keyClick(m_aide.get(), Qt::Key_Down);
    QCOMPARE(m_aide->textCursor().block().blockNumber(), section.blockNumber() + 1);
    QVERIFY2(m_aide->textCursor().block().text().startsWith(ensuite),
             qPrintable(m_aide->textCursor().block().text()));
    QVERIFY(curseurVisible(*m_aide));
    QVERIFY(barre->value() >= vue);
}

void TestFenetreAide::altGaucheRevientAuLien()
{
    QFETCH(QString, lien);
    QFETCH(int, tabs);
    QFETCH(bool, clic);
    QFETCH(QString, titre);
    // Taken before the link is followed; the document does not change, so the positions still hold
    // on return.
    const auto [debut, fin] = etendue(m_aide->document(), lien);
    suivre(lien, tabs, clic);
    QVERIFY(!QTest::currentTestFailed());
    // Leaves the heading first, so the return is tried from a place other than the one the link
    // led to.
    QTest::keyClick(m_aide.get(), Qt::Key_Down);

    // Back on the link, selected as Tab leaves it, in view; a screen reader hears the link as
    // Tab has it said, and no selection of text.
    Oreille oreille;
    Evenements evenements(m_aide.get());
    QTest::keyClick(m_aide.get(), Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(m_aide->textCursor().selectionStart(), debut);
    QCOMPARE(m_aide->textCursor().selectionEnd(), fin);
    QVERIFY(curseurVisible(*m_aide));
    // The selection runs forwards, anchor at the link's start and caret at its end, so a reader
    // finds the caret at `fin`.
    QCOMPARE(curseurLu(*m_aide), fin);
    QCOMPARE(oreille.ecouter(), QStringList{lien + QStringLiteral(", lien")});
    QVERIFY(!evenements.selectionDite());

    // Enter follows it again.
    QTest::keyClick(m_aide.get(), Qt::Key_Return);
    QCOMPARE(m_aide->textCursor().position(), ::titre(m_aide->document(), titre).position());
    QCOMPARE(oreille.ecouter(), QStringList{titre});
}

void TestFenetreAide::altGaucheRemonteChaqueLienSuivi()
{
    // From the contents to a section, from a link of that section to another: each Alt+Left goes
    // one link back, and with none left nothing moves.
    suivre(QStringLiteral("Retourner une carte"), 2, false);
    // Tab counts from the caret, so going back to the top makes the nine presses run through the
    // contents' eight links to the first one in the text.
    QTest::keyClick(m_aide.get(), Qt::Key_Home, Qt::ControlModifier);
    suivre(QStringLiteral("Jouer au clavier"), 9, false);
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(m_aide->textCursor().block().text().trimmed(), QStringLiteral("Jouer au clavier"));

    Oreille oreille;
    for (const QString &texte :
         {QStringLiteral("Jouer au clavier"), QStringLiteral("Retourner une carte")}) {
        QTest::keyClick(m_aide.get(), Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(m_aide->textCursor().selectedText(), texte);
        // Two links read "Jouer au clavier"; the position proves the return is to the first of
        // them, the one followed.
        QCOMPARE(m_aide->textCursor().selectionStart(), etendue(m_aide->document(), texte).first);
    }
    const int position = m_aide->textCursor().position();
    const int vue = m_aide->verticalScrollBar()->value();
    QTest::keyClick(m_aide.get(), Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(m_aide->textCursor().position(), position);
    QCOMPARE(m_aide->verticalScrollBar()->value(), vue);
    // Both returns come as one string because nothing is published until ecouter() is called; the
    // third Alt+Left, which had no link left, adds nothing.
    QCOMPARE(oreille.ecouter(),
             QStringList{QStringLiteral("Jouer au clavier, lien. Retourner une carte, lien")});
}

// The page written by the test does hold an anchor "bas", so the last two rows would fail if the
// window kept the fragment and ignored the address or file before it.
void TestFenetreAide::unLienSansAncreNeMeneNullePart_data()
{
    QTest::addColumn<QString>("cible");
    QTest::newRow("an anchor the page does not hold") << "#nulle";
    QTest::newRow("an address on the network") << "https://example.org/#bas";
    QTest::newRow("another file") << "autre.html#bas";
}

void TestFenetreAide::unLienSansAncreNeMeneNullePart()
{
    QFETCH(QString, cible);
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    QFile fichier(dossier.filePath(QStringLiteral("aide.html")));
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.write(QStringLiteral("<html><body><p><a href=\"%1\">Ailleurs</a></p>"
                                 "<h2><a name=\"bas\"></a>Bas</h2></body></html>")
                      .arg(cible)
                      .toUtf8());
    // Closing flushes the page to disk before the window reads it.
    fichier.close();
    QVERIFY(ouvrir(fichier.fileName()));

    Oreille oreille;
    // Oreille is already listening here, so the one announcement expected at the end is Tab's;
    // Enter and Alt+Left must add none.
    suivre(QStringLiteral("Ailleurs"), 1, false);
    QCOMPARE(m_aide->textCursor().selectedText(), QStringLiteral("Ailleurs"));
    QTest::keyClick(m_aide.get(), Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(m_aide->textCursor().selectedText(), QStringLiteral("Ailleurs"));
    QCOMPARE(oreille.ecouter(), QStringList{QStringLiteral("Ailleurs, lien")});
}

// `texte` names the heading or link to start from and stays empty for the two ends of the page.
// `rang` tells apart links with the same words: the heading "Le clavier" stands between two that
// read "Jouer au clavier", so Tab finds rank 1 and Shift+Tab rank 0.
void TestFenetreAide::tabPartDuCurseur_data()
{
    QTest::addColumn<int>("depart");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("arriere");
    QTest::addColumn<QString>("lien");
    QTest::addColumn<int>("rang");

    QTest::newRow("Tab from a heading, to its section's link")
        << int(Depart::Titre) << "Retourner une carte" << false << "Jouer au clavier" << 0;
    QTest::newRow("Tab from a heading, past a table's rows")
        << int(Depart::Titre) << "Le clavier" << false << "Jouer au clavier" << 1;
    QTest::newRow("Shift+Tab from a heading, to a section before")
        << int(Depart::Titre) << "Le clavier" << true << "Jouer au clavier" << 0;
    // With the caret at a link's very start, Tab takes that link itself, while Shift+Tab takes the
    // one before it.
    QTest::newRow("Tab from the start of a line of the contents")
        << int(Depart::Lien) << "La fenêtre de jeu" << false << "La fenêtre de jeu" << 0;
    QTest::newRow("Shift+Tab from the start of a line of the contents")
        << int(Depart::Lien) << "La fenêtre de jeu" << true << "Gagner la partie" << 0;
    QTest::newRow("Tab after the last link, round to the first")
        << int(Depart::Fin) << QString() << false << "Le but du jeu" << 0;
    QTest::newRow("Shift+Tab before the first link, round to the last")
        << int(Depart::Debut) << QString() << true << "Retour en haut de la page" << 0;
}

void TestFenetreAide::tabPartDuCurseur()
{
    QFETCH(int, depart);
    QFETCH(QString, texte);
    QFETCH(bool, arriere);
    QFETCH(QString, lien);
    QFETCH(int, rang);
    const QTextDocument *document = m_aide->document();
    int position = 0;
    switch (Depart(depart)) {
    case Depart::Titre:
        position = titre(document, texte).position();
        break;
    case Depart::Lien:
        position = etendue(document, texte).first;
        break;
    case Depart::Debut:
        break;
    case Depart::Fin:
        // characterCount() includes the final paragraph separator, so the last place a caret can
        // stand is one less.
        position = document->characterCount() - 1;
        break;
    }
    placer(position);
    const auto [debut, fin] = etendue(document, lien, rang);
    // Read after placer(), which may itself scroll; the comparison below is about the key alone.
    const int vue = m_aide->verticalScrollBar()->value();

    // The link nearest the caret on that side, said, and the view moved towards it, if at all.
    Oreille oreille;
    QTest::keyClick(m_aide.get(), Qt::Key_Tab, arriere ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(m_aide->textCursor().selectionStart(), debut);
    QCOMPARE(m_aide->textCursor().selectionEnd(), fin);
    QCOMPARE(oreille.ecouter(), QStringList{lien + QStringLiteral(", lien")});
    QVERIFY(curseurVisible(*m_aide));
    // The direction follows the target, not the key, which covers wrapping: Tab from the end goes
    // to a link above, so the view may only go up, and Shift+Tab from the start may only go down.
    if (debut >= position)
        QVERIFY(m_aide->verticalScrollBar()->value() >= vue);
    else
        QVERIFY(m_aide->verticalScrollBar()->value() <= vue);
}

// `decalage` is counted from the link's first character, and an empty `titre` means Enter must do
// nothing. "Le clavier" has 10 characters, so 3 is inside it and 10 is just past its last one,
// already off the link.
void TestFenetreAide::entreeSuitLeLienDuCurseur_data()
{
    QTest::addColumn<QString>("lien");
    QTest::addColumn<int>("decalage");
    QTest::addColumn<QString>("titre");

    QTest::newRow("at the start of a line of the contents") << "Le clavier" << 0 << "Le clavier";
    QTest::newRow("inside a link") << "Le clavier" << 3 << "Le clavier";
    QTest::newRow("inside a link in the text") << "Jouer au clavier" << 6 << "Jouer au clavier";
    QTest::newRow("just after a link") << "Le clavier" << 10 << QString();
    QTest::newRow("in the text just before a link") << "Jouer au clavier" << -2 << QString();
}

void TestFenetreAide::entreeSuitLeLienDuCurseur()
{
    QFETCH(QString, lien);
    QFETCH(int, decalage);
    QFETCH(QString, titre);
    const auto [debut, fin] = etendue(m_aide->document(), lien);
    placer(debut + decalage);

    Oreille oreille;
    QTest::keyClick(m_aide.get(), Qt::Key_Return);
    if (titre.isEmpty()) {
        // Not on a link: nothing moves, nothing is said.
        QCOMPARE(m_aide->textCursor().position(), debut + decalage);
        QVERIFY(!m_aide->textCursor().hasSelection());
        QCOMPARE(oreille.ecouter(), QStringList{});
        return;
    }
    QCOMPARE(m_aide->textCursor().position(), ::titre(m_aide->document(), titre).position());
    QCOMPARE(oreille.ecouter(), QStringList{titre});
    // Back on the whole link, which Enter follows again.
    QTest::keyClick(m_aide.get(), Qt::Key_Left, Qt::AltModifier);
    // The return selects the whole link, not the spot Enter was pressed on: from offset 3 in "Le
    // clavier" it comes back to offsets 0 to 10.
    QCOMPARE(m_aide->textCursor().selectionStart(), debut);
    QCOMPARE(m_aide->textCursor().selectionEnd(), fin);
    QCOMPARE(oreille.ecouter(), QStringList{lien + QStringLiteral(", lien")});
}

// Makes the application object that widgets need and runs the slots above. The .moc file has to be
// included after the class, since its Q_OBJECT is in a .cpp file.
QTEST_MAIN(TestFenetreAide)
#include "tst_fenetre_aide.moc"
