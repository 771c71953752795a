// Loading the GStreamer module: only from the folders the program names, and without one that
// loads, every sound fails with the boxes of a machine that has no sound output.
#include "doubles/plateforme/boiteenregistree.h"
#include "fixturesmedia.h"
#include "media/fabriquemodule.h"
#include "media/lecteurmedia.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <sys/stat.h>

namespace {

constexpr char sortieMuette[] = "fakesink sync=true";
const QString moduleConstruit = QStringLiteral(DOSSIER_BUILD "/") + contratmodule::fichier;

bool ecrire(const QString &chemin, const QByteArray &contenu)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(contenu) == contenu.size();
}

// The boxes the win sound's three commands give through this loader.
QStringList boitesDuSon(ChargeurModule &chargeur, const QString &sortie = sortieMuette)
{
    Mci mci(fabriqueModule(chargeur, sortie));
    BoiteEnregistree boite;
    LecteurMedia lecteur(mci, boite);
    lecteur.FichierMedia = QStringLiteral("son.wav");
    lecteur.JouerFichier();
    return boite.textes();
}

// Makes a file when it receives the event the program posts to it.
class Creation : public QObject
{
public:
    explicit Creation(QString chemin) : m_chemin(std::move(chemin)) {}
    bool faite() const { return m_faite; }

protected:
    bool event(QEvent *e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        m_faite = ecrire(m_chemin, QByteArray(""));
        return true;
    }

private:
    QString m_chemin;
    bool m_faite = false;
};

} // namespace

class TestChargeurModule : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void moduleAbsentOuAbime_data();
    void moduleAbsentOuAbime();
    void filmSansModule();
    void dossiersEssayesDansLeurOrdre();
    void jamaisLeDossierCourant();
    void anticipationSansAttente();
    void demarrageSansFin_data();
    void demarrageSansFin();
    void chargementLongSansFigerLaBoucle_data();
    void chargementLongSansFigerLaBoucle();
    void dossiersDuProgramme_data();
    void dossiersDuProgramme();

private:
    QTemporaryDir m_dossier;
    QString m_ancienDossier;
};

void TestChargeurModule::initTestCase()
{
    QVERIFY(m_dossier.isValid());
    QVERIFY(QFileInfo(moduleConstruit).isFile());
    QVERIFY(fixtures::ecrireWav(QDir(m_dossier.path()).filePath("son.wav"), 200));
    m_ancienDossier = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dossier.path()));
}

void TestChargeurModule::cleanupTestCase()
{
    QDir::setCurrent(m_ancienDossier);
}

void TestChargeurModule::moduleAbsentOuAbime_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QByteArray>("contenu");
    // No source and no content: the folder holds no module at all.
    QTest::newRow("no module") << QString() << QByteArray();
    QTest::newRow("empty file") << QString() << QByteArray("");
    QTest::newRow("text") << QString() << QByteArray("pas un module\n");
    QTest::newRow("ELF header and noise") << QString()
                                          << QByteArray("\x7f"
                                                        "ELF\x02\x01\x01")
                                                 .append(4096, '\xa5');
    QTest::newRow("another program's module")
        << QStringLiteral(DOSSIER_MODULE_ETRANGER "/module_etranger.so") << QByteArray();
    QTest::newRow("a module that makes no device")
        << QStringLiteral(DOSSIER_MODULE_INCOMPLET "/module_incomplet.so") << QByteArray();
    QTest::newRow("a folder in its place") << QStringLiteral("/") << QByteArray();
    // Opening a pipe would wait for a writer for ever.
    QTest::newRow("a pipe in its place") << QStringLiteral("|") << QByteArray();
}

void TestChargeurModule::moduleAbsentOuAbime()
{
    QFETCH(QString, source);
    QFETCH(QByteArray, contenu);
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QString module = QDir(dossier.path()).filePath(contratmodule::fichier);
    if (source == u"/")
        QVERIFY(QDir().mkpath(module));
    else if (source == u"|")
        QCOMPARE(::mkfifo(QFile::encodeName(module).constData(), 0600), 0);
    else if (!source.isEmpty())
        QVERIFY(QFile::copy(source, module));
    else if (!contenu.isNull())
        QVERIFY(ecrire(module, contenu));

    ChargeurModule chargeur({dossier.path()});
    const ChargeurModule::Module refuse = chargeur.module();
    QVERIFY(!refuse.creer);
    QCOMPARE(refuse.erreur, ErreurMci::PeripheriqueIndisponible);
    // The boxes a missing sound output gives, and the player's game goes on.
    ChargeurModule reel({QStringLiteral(DOSSIER_BUILD)});
    const QStringList sansSortie = boitesDuSon(reel, QStringLiteral("sortiequinexistepas"));
    QCOMPARE(sansSortie.size(), 3);
    QVERIFY(sansSortie[0].startsWith(
        texteErreurMci(static_cast<quint32>(ErreurMci::PeripheriqueIndisponible))));
    QCOMPARE(boitesDuSon(chargeur), sansSortie);
    // Asked again, the loader neither tries once more nor fails otherwise.
    QCOMPARE(boitesDuSon(chargeur), sansSortie);
}

void TestChargeurModule::filmSansModule()
{
    QVERIFY(fixtures::ecrireAvi("film.avi", 2));
    ChargeurModule chargeur({m_dossier.path() + QStringLiteral("/absent")});
    Mci mci(fabriqueModule(chargeur, sortieMuette, sortieMuette));
    QCOMPARE(mci.mciSendString("play film.avi fullscreen"),
             static_cast<quint32>(ErreurMci::PeripheriqueIndisponible));
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), w->metaObject()->className());
}

void TestChargeurModule::dossiersEssayesDansLeurOrdre()
{
    QTemporaryDir abime;
    QVERIFY(abime.isValid());
    QVERIFY(ecrire(QDir(abime.path()).filePath(contratmodule::fichier), "abîmé"));
    ChargeurModule chargeur(
        {abime.path() + QStringLiteral("/absent"), abime.path(), QStringLiteral(DOSSIER_BUILD)});
    QVERIFY(chargeur.module().creer);
    QCOMPARE(boitesDuSon(chargeur), QStringList());
}

void TestChargeurModule::jamaisLeDossierCourant()
{
    // The real module in the current folder, the program's own folders empty.
    QTemporaryDir courant;
    QTemporaryDir programme;
    QVERIFY(courant.isValid() && programme.isValid());
    QVERIFY(QFile::copy(moduleConstruit, QDir(courant.path()).filePath(contratmodule::fichier)));
    QVERIFY(QDir::setCurrent(courant.path()));
    const QStringList dossiers = ChargeurModule::dossiersDuProgramme(programme.path());
    QVERIFY(QDir::setCurrent(m_dossier.path()));
    for (const QString &d : dossiers)
        QVERIFY2(QDir::isAbsolutePath(d) && !d.startsWith(courant.path()), qPrintable(d));
    QVERIFY(QDir::setCurrent(courant.path()));
    ChargeurModule chargeur(dossiers);
    const contratmodule::Creer creer = chargeur.module().creer;
    QVERIFY(QDir::setCurrent(m_dossier.path()));
    QVERIFY(!creer);
}

void TestChargeurModule::anticipationSansAttente()
{
    // Announced and never played: the loader waits for its thread as it goes.
    {
        ChargeurModule chargeur({QStringLiteral(DOSSIER_BUILD)});
        chargeur.anticiper();
    }
    ChargeurModule chargeur({QStringLiteral(DOSSIER_BUILD)});
    chargeur.anticiper();
    chargeur.anticiper();
    QVERIFY(chargeur.module().creer);
    QCOMPARE(boitesDuSon(chargeur), QStringList());
    // Announced again once loaded: nothing happens.
    chargeur.anticiper();
    QVERIFY(chargeur.module().creer);
}

void TestChargeurModule::demarrageSansFin_data()
{
    QTest::addColumn<bool>("fermer");
    // Late: the sound gives up with its boxes, and a second one does not wait again.
    QTest::newRow("late") << false;
    // A window asked to close during the wait: the sound stops there, without a box.
    QTest::newRow("closed meanwhile") << true;
}

void TestChargeurModule::demarrageSansFin()
{
    // The slow module with nothing to end its start: it lasts thirty seconds. Neither the sound
    // nor the loader's end waits for it.
    QFETCH(bool, fermer);
    qunsetenv("PAIRONDE_MODULE_LENT");
    QElapsedTimer montre;
    montre.start();
    {
        ChargeurModule chargeur({QStringLiteral(DOSSIER_MODULE_LENT)},
                                std::chrono::milliseconds(fermer ? 60000 : 300));
        QWindow fenetre;
        if (fermer)
            QCoreApplication::postEvent(&fenetre, new QCloseEvent);
        const QStringList boites = boitesDuSon(chargeur);
        if (fermer) {
            QCOMPARE(boites, QStringList());
        } else {
            const QString texte
                = texteErreurMci(static_cast<quint32>(ErreurMci::DemarrageTropLong));
            QCOMPARE(boites.size(), 3);
            QVERIFY2(boites[0].startsWith(texte), qPrintable(boites[0]));
            // The later sounds do not wait at all: the event loop does not even turn during them.
            for (int son = 0; son < 2; ++son) {
                Creation tour(QDir(m_dossier.path()).filePath(QStringLiteral("tour")));
                QCoreApplication::postEvent(&tour, new QEvent(QEvent::User));
                QCOMPARE(boitesDuSon(chargeur), boites);
                QVERIFY(!tour.faite());
            }
        }
    }
    QVERIFY2(montre.elapsed() < 20000, "the sound or the loader waited for the start's end");
}

void TestChargeurModule::chargementLongSansFigerLaBoucle_data()
{
    QTest::addColumn<bool>("annonce");
    QTest::newRow("announced at the win") << true;
    QTest::newRow("first asked at the sound") << false;
}

void TestChargeurModule::chargementLongSansFigerLaBoucle()
{
    // The module starts only once the program's event loop has made a file: a loader that
    // blocks the loop until the start ends gets a module that failed to start.
    QFETCH(bool, annonce);
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QString signal = QDir(dossier.path()).filePath(QStringLiteral("fin"));
    qputenv("PAIRONDE_MODULE_LENT", QFile::encodeName(signal));
    ChargeurModule chargeur({QStringLiteral(DOSSIER_MODULE_LENT)});
    if (annonce)
        chargeur.anticiper();
    Creation creation(signal);
    QCoreApplication::postEvent(&creation, new QEvent(QEvent::User));
    QVERIFY(chargeur.module().creer);
    QVERIFY(creation.faite());
    qunsetenv("PAIRONDE_MODULE_LENT");
}

void TestChargeurModule::dossiersDuProgramme_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QStringList>("attendus");
    // Where the install puts the module, under the prefix.
    const QString installe = QStringLiteral(PAIRONDE_MODULESDIR);
    if (QDir::isAbsolutePath(installe))
        QSKIP("the modules' folder is set apart from the prefix");
    QTest::newRow("Debian package")
        << "/usr/games" << QStringList{"/usr/games", "/usr/" + installe};
    QTest::newRow("plain install")
        << "/opt/paironde/bin" << QStringList{"/opt/paironde/bin", "/opt/paironde/" + installe};
}

void TestChargeurModule::dossiersDuProgramme()
{
    QFETCH(QString, executable);
    QFETCH(QStringList, attendus);
    QCOMPARE(ChargeurModule::dossiersDuProgramme(executable), attendus);
}

QTEST_MAIN(TestChargeurModule)
#include "tst_chargeur_module.moc"
