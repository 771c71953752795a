// The game's language: chosen from the desktop's, read from its translation with no trust in the
// file, and Qt's own texts in the same language.
#include "socle/langue.h"
#include "socle/lecteurfichiers.h"

#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <sys/stat.h>

// Checks which language is chosen from the desktop's list, how a translation file is loaded or
// refused, and which language the menus of Qt come out in. The tests of the choice and of
// unreadable files run once for each row of their data tables; the others work on real
// translations. The language in use is state that outlives a test: Qt's French texts can be
// installed only while it is not English, so the tests that switch to English hand back a null
// translator before they end.
class TestLangue : public QObject
{
    Q_OBJECT
private slots:
    void choix_data();
    void choix();
    void traductionIllisible_data();
    void traductionIllisible();
    void traductionAnglaise();
    void menuContextuelEnFrancais();
    void qtEnAnglaisSansTraduction();
};

void TestLangue::choix_data()
{
    // The desktop's languages come in order of preference. The available ones leave out French,
    // which is the source text and needs no translation.
    QTest::addColumn<QStringList>("bureau");
    QTest::addColumn<QStringList>("disponibles");
    QTest::addColumn<QString>("code");
    const QStringList en{QStringLiteral("en")};
    QTest::newRow("C desktop") << QStringList{QStringLiteral("C")} << en << QStringLiteral("fr");
    QTest::newRow("POSIX desktop")
        << QStringList{QStringLiteral("POSIX")} << en << QStringLiteral("fr");
    QTest::newRow("no language") << QStringList{} << en << QStringLiteral("fr");
    QTest::newRow("French") << QStringList{QStringLiteral("fr-FR"), QStringLiteral("fr-Latn-FR"),
                                           QStringLiteral("fr")}
                            << en << QStringLiteral("fr");
    QTest::newRow("Canadian French")
        << QStringList{QStringLiteral("fr-CA")} << en << QStringLiteral("fr");
    QTest::newRow("English") << QStringList{QStringLiteral("en-US"), QStringLiteral("en-Latn-US"),
                                            QStringLiteral("en")}
                             << en << QStringLiteral("en");
    // The desktop's list is already resolved here, so "en" counts even though the locale beneath
    // it is C.
    QTest::newRow("LANGUAGE=en on C")
        << QStringList{QStringLiteral("en"), QStringLiteral("en-Latn-US")} << en
        << QStringLiteral("en");
    // Only the language part counts: case, country, encoding and modifier are dropped, so
    // "EN_gb.UTF-8@euro" gives "en".
    QTest::newRow("locale spelling")
        << QStringList{QStringLiteral("EN_gb.UTF-8@euro")} << en << QStringLiteral("en");
    // The first language that can be served wins: German has no translation here, and French comes
    // before English, so the result is "fr" although "en" is both listed and available.
    QTest::newRow("German then French")
        << QStringList{QStringLiteral("de-DE"), QStringLiteral("de"), QStringLiteral("fr"),
                       QStringLiteral("en")}
        << en << QStringLiteral("fr");
    QTest::newRow("German then English")
        << QStringList{QStringLiteral("de"), QStringLiteral("en")} << en << QStringLiteral("en");
    // A foreign desktop that lists nothing the game has gets English rather than French, though it
    // never asked for it. The C, POSIX and empty lists above get French instead.
    QTest::newRow("German alone") << QStringList{QStringLiteral("de-DE"), QStringLiteral("de")}
                                  << en << QStringLiteral("en");
    // A regional tag matches the translation of its bare language: "de-AT" finds "de" before "en"
    // is looked at.
    QTest::newRow("German with a German translation")
        << QStringList{QStringLiteral("de-AT"), QStringLiteral("en")}
        << QStringList{QStringLiteral("en"), QStringLiteral("de")} << QStringLiteral("de");
    // The fallback to English holds only if that translation was built; without it the source
    // language remains.
    QTest::newRow("German, no translation at all")
        << QStringList{QStringLiteral("de")} << QStringList{} << QStringLiteral("fr");
    QTest::newRow("English asked, not built")
        << QStringList{QStringLiteral("en-GB")} << QStringList{} << QStringLiteral("fr");
}

void TestLangue::choix()
{
    QFETCH(QStringList, bureau);
    QFETCH(QStringList, disponibles);
    QFETCH(QString, code);
    QCOMPARE(langue::choisir(bureau, disponibles), code);
}

void TestLangue::traductionIllisible_data()
{
    // Each value must be spelled as in the branches of traductionIllisible(), since one that
    // matches none makes no file and would pass as "missing".
    QTest::addColumn<QString>("sorte");
    QTest::newRow("missing") << QStringLiteral("missing");
    QTest::newRow("empty") << QStringLiteral("empty");
    QTest::newRow("not a translation") << QStringLiteral("garbage");
    QTest::newRow("pipe") << QStringLiteral("pipe");
    QTest::newRow("folder") << QStringLiteral("folder");
    // A file of 64 MiB, eight times the bound checked on the loaded data.
    QTest::newRow("huge") << QStringLiteral("huge");
    QTest::newRow("device") << QStringLiteral("device");
    QTest::newRow("link to a pipe out of the folder") << QStringLiteral("link to a pipe");
}

// Whatever stands at the translation's name, the load says no at once and translates nothing.
void TestLangue::traductionIllisible()
{
    QFETCH(QString, sorte);
    QTemporaryDir dossier;
    // A second folder, so that the link leads out of the one that holds the translation.
    QTemporaryDir ailleurs;
    const QString chemin = dossier.filePath(QStringLiteral("paironde_en.qm"));
    const QByteArray c = QFile::encodeName(chemin);
    QFile f(chemin);
    if (sorte == u"empty")
        QVERIFY(f.open(QIODevice::WriteOnly));
    else if (sorte == u"garbage")
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(QByteArray(4096, '\x3c')) == 4096);
    else if (sorte == u"huge")
        QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(qint64(64) << 20));
    else if (sorte == u"pipe")
        QCOMPARE(::mkfifo(c.constData(), 0600), 0);
    else if (sorte == u"folder")
        QCOMPARE(::mkdir(c.constData(), 0700), 0);
    else if (sorte == u"device")
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), chemin));
    else if (sorte == u"link to a pipe") {
        const QString tube = ailleurs.filePath(QStringLiteral("tube"));
        QCOMPARE(::mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
        QVERIFY(QFile::link(tube, chemin));
    }
    // For the kinds made without opening f this does nothing; for the others it ends the writing
    // before the load.
    f.close();

    LecteurFichiersSysteme lecteur;
    QTranslator traduction;
    QByteArray donnees;
    QVERIFY(!langue::chargerTraduction(traduction, donnees, chemin, lecteur));
    QVERIFY(traduction.isEmpty());
    // 8 << 20 is 8388608 bytes. The device never ends and the huge file holds 64 MiB, so a load
    // that kept everything it could read would break this bound.
    QVERIFY(donnees.size() < (qint64(8) << 20));
}

// The English the build made translates the game's texts, before the application exists too
// (--help is answered before it); back to French, the source text again.
void TestLangue::traductionAnglaise()
{
    LecteurFichiersSysteme lecteur;
    QTranslator traduction;
    QByteArray donnees;
    QVERIFY(langue::chargerTraduction(traduction, donnees,
                                      QStringLiteral(DOSSIER_BUILD "/translations/paironde_en.qm"),
                                      lecteur));
    // The French text is itself the lookup key, so it must match the program's source to the
    // letter. Its %1 is left unfilled on both sides of the comparisons.
    const char *source = "argument inattendu « %1 »";
    QCOMPARE(traduction.translate("LigneCommande", source),
             QStringLiteral("unexpected argument “%1”"));

    langue::utiliser(&traduction, QStringLiteral("en"));
    QCOMPARE(langue::courante(), QStringLiteral("en"));
    QCOMPARE(langue::traduire("LigneCommande", source), QStringLiteral("unexpected argument “%1”"));
    // A null translator outweighs the code given with it: "en" is asked for, yet the current
    // language becomes "fr".
    langue::utiliser(nullptr, QStringLiteral("en"));
    QCOMPARE(langue::courante(), QStringLiteral("fr"));
    QCOMPARE(langue::traduire("LigneCommande", source), QString::fromUtf8(source));
}

void TestLangue::menuContextuelEnFrancais()
{
    // With an American default locale, French in the menu can come only from the translation
    // installed below. The setting is for the whole process and stays in force for the test that
    // follows.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTranslator traduction;
    // A missing Qt translation fails the test where CI is set, so that it cannot go unnoticed
    // there, and only skips it elsewhere.
    if (!langue::installerTraductionQt(traduction)) {
        if (qEnvironmentVariableIsSet("CI"))
            QFAIL("Qt's French translations are missing (qt6-translations-l10n)");
        QSKIP("Qt's French translations are not installed here");
    }
    // The context menu of a text field, as a player opens it in the help or a box.
    QLineEdit champ(QStringLiteral("texte"));
    // The caller owns this menu, but Qt also makes it a child of the field. Declared after champ,
    // it is destroyed first, which avoids a second delete by its parent.
    const std::unique_ptr<QMenu> menu(champ.createStandardContextMenu());
    QStringList entrees;
    // Labels lose their mnemonic mark and the shortcut after the tab: "&Copier\tCtrl+C" becomes
    // "Copier".
    for (const QAction *a : menu->actions())
        if (!a->isSeparator())
            entrees.append(a->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0));
    // The labels are already copied, so the translator can go before the checks, which leave the
    // function when they fail.
    QCoreApplication::removeTranslator(&traduction);
    QVERIFY2(entrees.contains(QStringLiteral("Copier")), qPrintable(entrees.join(u", ")));
    QVERIFY2(entrees.contains(QStringLiteral("Coller")), qPrintable(entrees.join(u", ")));
}

// In English, Qt's own texts are its source: no French translation of Qt is installed.
void TestLangue::qtEnAnglaisSansTraduction()
{
    // An empty translator is enough: what matters is that it is not null, so that "en" becomes the
    // current language.
    QTranslator anglais;
    langue::utiliser(&anglais, QStringLiteral("en"));
    QTranslator traduction;
    QVERIFY(!langue::installerTraductionQt(traduction));
    // The language is French again from here on, but no Qt translator was installed, so the menu
    // still shows Qt's source texts.
    langue::utiliser(nullptr, QString());
    QLineEdit champ(QStringLiteral("text"));
    const std::unique_ptr<QMenu> menu(champ.createStandardContextMenu());
    QStringList entrees;
    // Separators are kept here; their labels do not affect the search for "Copy".
    for (const QAction *a : menu->actions())
        entrees.append(a->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0));
    QVERIFY2(entrees.contains(QStringLiteral("Copy")), qPrintable(entrees.join(u", ")));
}

// Widgets such as QLineEdit and QMenu need a full QApplication, which the guiless main would not
// create.
QTEST_MAIN(TestLangue)
#include "tst_langue.moc"
