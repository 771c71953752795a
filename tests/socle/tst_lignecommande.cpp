// The command line: the program's two options, Qt's own, and what is refused; the line printed
// when no display can be opened.
#include "socle/affichage.h"
#include "socle/citation.h"
#include "socle/lignecommande.h"

#include <QTest>

using Action = LigneCommande::Action;

// Qt Test runs the private slots as tests, except those ending in _data, which fill the table for
// the slot of the same name; that slot then runs once per row. The functions under test take their
// input as parameters and return text, so no row needs a real terminal, display or environment
// variable.
class TestLigneCommande : public QObject
{
    Q_OBJECT
private slots:
    void analyser_data();
    void analyser();
    void citer_data();
    void citer();
    void usageEnFrancais();
    void messageSansAffichage_data();
    void messageSansAffichage();
};

void TestLigneCommande::analyser_data()
{
    // Column names and types must match the QFETCH calls in analyser(), since they are looked up
    // by string at run time and a mismatch fails the test instead of the build.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("statut");
    // What the printed text must hold (empty: nothing is printed).
    QTest::addColumn<QString>("texte");

    // Puts the program name in front, as in a real argument list, so ligne({}) is a command line
    // with one element and not an empty list. Words are read as UTF-8.
    const auto ligne = [](std::initializer_list<const char *> mots) {
        QStringList l{QStringLiteral("paironde")};
        for (const char *m : mots)
            l.append(QString::fromUtf8(m));
        return l;
    };
    QTest::newRow("rien") << ligne({}) << Action::Jouer << 0 << QString();
    QTest::newRow("--help") << ligne({"--help"}) << Action::Aide << 0 << "Usage : paironde";
    QTest::newRow("-h") << ligne({"-h"}) << Action::Aide << 0 << "--version";
    QTest::newRow("--version") << ligne({"--version"}) << Action::Version << 0
                               << "Paironde 2.0.0\n";
    QTest::newRow("-v") << ligne({"-v"}) << Action::Version << 0 << "Paironde 2.0.0\n";
    // Help wins even behind other options, and xcb is taken as the value of -platform, not
    // reported as an unexpected argument.
    QTest::newRow("aide avant le reste")
        << ligne({"-platform", "xcb", "--help"}) << Action::Aide << 0 << "Usage";
    QTest::newRow("-platform offscreen")
        << ligne({"-platform", "offscreen"}) << Action::Jouer << 0 << QString();
    QTest::newRow("--platform offscreen")
        << ligne({"--platform", "offscreen"}) << Action::Jouer << 0 << QString();
    // Mixes options that take the next word with -reverse, which takes none. If -display did not
    // consume ":1", that word would be refused as an unexpected argument.
    QTest::newRow("-display :1 -style Fusion -reverse")
        << ligne({"-display", ":1", "-style", "Fusion", "-reverse"}) << Action::Jouer << 0
        << QString();
    // QApplication's own, for a style sheet read from a file.
    QTest::newRow("-stylesheet") << ligne({"-stylesheet", "jeu.qss"}) << Action::Jouer << 0
                                 << QString();
    QTest::newRow("-qwindowgeometry")
        << ligne({"-qwindowgeometry", "100x100+0+0", "-nograb"}) << Action::Jouer << 0 << QString();
    QTest::newRow("option longue inconnue") << ligne({"--plein-ecran"}) << Action::Erreur << 2
                                            << "paironde : option inconnue « --plein-ecran »";
    QTest::newRow("option courte inconnue")
        << ligne({"-x"}) << Action::Erreur << 2 << "option inconnue « -x »";
    // Only the name before the equals sign is quoted back.
    QTest::newRow("inconnue avec valeur")
        << ligne({"--niveau=difficile"}) << Action::Erreur << 2 << "option inconnue « --niveau »";
    QTest::newRow("inconnue après une bonne")
        << ligne({"-platform", "xcb", "-zz"}) << Action::Erreur << 2 << "« -zz »";
    // The option is known, but it is the last word, so nothing is left to serve as its value.
    QTest::newRow("valeur manquante") << ligne({"-platform"}) << Action::Erreur << 2
                                      << "l'option « -platform » attend une valeur";
    QTest::newRow("argument en trop")
        << ligne({"partie.sav"}) << Action::Erreur << 2 << "argument inattendu « partie.sav »";
    // What is echoed cannot break the line or drive the terminal.
    QTest::newRow("saut de ligne dans l'option")
        << ligne({"--x\nFAUX"}) << Action::Erreur << 2 << "option inconnue « --x\\nFAUX »";
    QTest::newRow("séquence d'échappement")
        << ligne({"\x1b]0;titre\x07\x1b[2J"}) << Action::Erreur << 2
        << "argument inattendu « \\e]0;titre\\u{0007}\\e[2J »";
    // 100000 letters come back as LongueurMax letters and an ellipsis, so the message stays short
    // whatever was typed.
    QTest::newRow("argument très long")
        << QStringList{QStringLiteral("paironde"), QString(100000, u'a')} << Action::Erreur << 2
        << "« " + QString(citation::LongueurMax, u'a') + "… »";
}

void TestLigneCommande::citer_data()
{
    QTest::addColumn<QString>("brut");
    QTest::addColumn<QString>("cite");
    QTest::newRow("texte ordinaire") << "partie.sav"
                                     << "partie.sav";
    QTest::newRow("accents et pictogramme") << "été 🂡"
                                            << "été 🂡";
    QTest::newRow("retour, tabulation") << "a\rb\tc"
                                        << "a\\rb\\tc";
    // The explicit length 3 is needed because the text begins with a null character, which would
    // otherwise end it at once and leave an empty string.
    QTest::newRow("caractères de contrôle")
        << QStringView(u"\u0000\u007f\u009b", 3).toString() << "\\u{0000}\\u{007f}\\u{009b}";
    // U+202E is invisible but reverses the display order of what follows, so it is escaped
    // although it is not a control code like those above.
    QTest::newRow("sens d'écriture inversé") << QString::fromUtf16(u"a\u202eb") << "a\\u{202e}b";
    QTest::newRow("séparateur de lignes") << QString::fromUtf16(u"a\u2028b") << "a\\u{2028}b";
    // Half a surrogate pair has no valid UTF-8 form, so it is shown by its number.
    QTest::newRow("moitié de paire isolée") << QString(QChar(0xd800)) << "\\u{d800}";
    // Exactly at the limit the text is returned whole, with no ellipsis.
    QTest::newRow("tout juste assez court")
        << QString(citation::LongueurMax, u'b') << QString(citation::LongueurMax, u'b');
    // This pictogram takes two UTF-16 units, so it is put in by replacement, as QString's fill
    // constructor repeats a single unit. Keeping LongueurMax whole pictograms shows that the limit
    // counts characters, not units, and that no pair is split.
    QTest::newRow("pictogrammes coupés entiers")
        << QString(citation::LongueurMax + 1, u'x').replace(u'x', QStringLiteral("🂡"))
        << QString(citation::LongueurMax, u'x').replace(u'x', QStringLiteral("🂡")) + u'…';
}

void TestLigneCommande::citer()
{
    QFETCH(QString, brut);
    QFETCH(QString, cite);
    QCOMPARE(citation::citer(brut), cite);
}

void TestLigneCommande::analyser()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(int, statut);
    QFETCH(QString, texte);

    const LigneCommande l = lignecommande::analyser(arguments, QStringLiteral("2.0.0"));
    QCOMPARE(l.action, action);
    // The status is compared only when the program is to stop; the 0 in the Jouer rows is a
    // filler.
    if (action != Action::Jouer)
        QCOMPARE(l.statut, statut);
    // An empty expected text is contained in anything, so this proves nothing for the Jouer rows;
    // the next check covers them.
    QVERIFY2(l.texte.contains(texte), qPrintable(l.texte));
    if (action == Action::Jouer)
        QVERIFY(l.texte.isEmpty());
    if (action == Action::Erreur) {
        // One line, for a terminal or a log.
        QVERIFY(l.texte.endsWith(u'\n'));
        // Together with the check above, the only line break is the final one, so a break typed in
        // an argument must have been escaped.
        QCOMPARE(l.texte.count(u'\n'), 1);
    }
}

void TestLigneCommande::usageEnFrancais()
{
    const QString usage
        = lignecommande::analyser({QStringLiteral("paironde"), QStringLiteral("-h")}, "2.0.0")
              .texte;
    for (const char *attendu :
         {"-h, --help", "-v, --version", "affiche la version et quitte", "Les options de Qt"})
        QVERIFY2(usage.contains(QString::fromUtf8(attendu)), attendu);
    // Qt's options pass through; they are not the program's own.
    QVERIFY(!usage.contains(QStringLiteral("-platformtheme")));
}

void TestLigneCommande::messageSansAffichage_data()
{
    // The last four columns follow the parameter order of messageEchec(). A null QString stands
    // for a value that is not set.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("plateforme");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<QString>("attendu");

    const QStringList seul{QStringLiteral("paironde")};
    QTest::newRow("DISPLAY absent")
        << seul << QString() << QString() << QString()
        << "Paironde : impossible d'ouvrir un affichage : la variable DISPLAY n'est pas "
           "définie.\n";
    QTest::newRow("serveur injoignable") << seul << QString() << ":97" << QString()
                                         << "Paironde : impossible d'ouvrir l'affichage « :97 ».\n";
    // The command line beats the display value: ":5" is named, not ":97".
    QTest::newRow("-display l'emporte")
        << QStringList{"paironde", "-display", ":5"} << QString() << ":97" << QString()
        << "Paironde : impossible d'ouvrir l'affichage « :5 ».\n";
    // The option also beats the platform value "wayland", so the message names ":3". The next row
    // has the same values without the option and names wayland-1.
    QTest::newRow("xcb demandé") << QStringList{"paironde", "-platform", "xcb"} << "wayland"
                                 << ":3"
                                 << "wayland-1"
                                 << "Paironde : impossible d'ouvrir l'affichage « :3 ».\n";
    QTest::newRow("Wayland")
        << seul << "wayland"
        << ":3"
        << "wayland-1"
        << "Paironde : impossible d'ouvrir l'affichage Wayland « wayland-1 ».\n";
    // With no name given, the message falls back to wayland-0.
    QTest::newRow("Wayland sans nom") << seul << "wayland" << QString() << QString()
                                      << "Paironde : impossible d'ouvrir l'affichage Wayland « "
                                         "wayland-0 ».\n";
    QTest::newRow("nom d'affichage piégé")
        << seul << QString() << ":0\n\x1b[31mfaux" << QString()
        << "Paironde : impossible d'ouvrir l'affichage « :0\\n\\e[31mfaux ».\n";
    // Covers the spelling with two dashes and an equals sign. For a platform that is neither xcb
    // nor Wayland, the display ":0" is left out and the platform itself is named.
    QTest::newRow("autre plateforme")
        << QStringList{"paironde", "--platform=eglfs"} << QString() << ":0" << QString()
        << "Paironde : impossible d'ouvrir l'affichage de la plateforme « eglfs ».\n";
}

void TestLigneCommande::messageSansAffichage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, plateforme);
    QFETCH(QString, display);
    QFETCH(QString, wayland);
    QFETCH(QString, attendu);
    // The whole message is compared, final line break included, where analyser() only looks for a
    // fragment.
    QCOMPARE(affichage::messageEchec(arguments, plateforme, display, wayland), attendu);
}

// Runs under a QCoreApplication, so the tests themselves work on a machine without a display.
QTEST_GUILESS_MAIN(TestLigneCommande)
#include "tst_lignecommande.moc"
