// Where the program finds its own files: beside it in the build tree, under the prefix once
// installed in bin/ or, as the Debian package does, in games/.
#include "socle/fichiers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestFichiers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void dossierProgramme_data();
    void dossierProgramme();
    void dossierIcones_data();
    void dossierIcones();

private:
    QTemporaryDir m_racine;
};

void TestFichiers::initTestCase()
{
    QVERIFY(m_racine.isValid());
    const QDir r(m_racine.path());
    for (const char *d : {"construit/icons/hicolor", "usr/bin", "usr/games", "usr/share/paironde",
                          "local/bin", "local/share/paironde", "vide"})
        QVERIFY(r.mkpath(QLatin1String(d)));
    // The card back tells a folder of the program's files.
    for (const char *f : {"construit/CARTE.Ico", "local/bin/CARTE.Ico"}) {
        QFile carte(r.filePath(QLatin1String(f)));
        QVERIFY(carte.open(QIODevice::WriteOnly));
    }
}

void TestFichiers::dossierProgramme_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("arbre de construction") << "construit"
                                           << "construit";
    QTest::newRow("installé dans bin") << "usr/bin"
                                       << "usr/share/paironde";
    QTest::newRow("paquet Debian, dans games") << "usr/games"
                                               << "usr/share/paironde";
    QTest::newRow("fichiers à côté avant le dossier installé") << "local/bin"
                                                               << "local/bin";
    // Nowhere: each missing file is then named beside the executable.
    QTest::newRow("nulle part") << "vide"
                                << "vide";
}

void TestFichiers::dossierProgramme()
{
    QFETCH(QString, executable);
    QFETCH(QString, attendu);
    const QDir r(m_racine.path());
    QCOMPARE(fichiers::dossierProgramme(r.filePath(executable)), r.filePath(attendu));
}

void TestFichiers::dossierIcones_data()
{
    QTest::addColumn<QString>("programme");
    QTest::addColumn<QString>("attendu");
    // The build tree copies the icon theme beside the program; an install has it beside the
    // data folder, as the desktop finds it.
    QTest::newRow("arbre de construction") << "construit"
                                           << "construit/icons/hicolor";
    QTest::newRow("installé") << "usr/share/paironde"
                              << "usr/share/icons/hicolor";
    QTest::newRow("installé sous local") << "local/share/paironde"
                                         << "local/share/icons/hicolor";
}

void TestFichiers::dossierIcones()
{
    QFETCH(QString, programme);
    QFETCH(QString, attendu);
    const QDir r(m_racine.path());
    QCOMPARE(fichiers::dossierIcones(r.filePath(programme)), r.filePath(attendu));
}

QTEST_GUILESS_MAIN(TestFichiers)
#include "tst_fichiers.moc"
