// The session bus: the program uses the one the session names or keeps in its runtime folder,
// and where there is none tells the D-Bus libraries so, lest they start one of their own.
#include "socle/busdesession.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class TestBusDeSession : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void adresseARemplacer_data();
    void adresseARemplacer();
    void environnementSansBus();

private:
    QTemporaryDir m_racine;
    int m_socket = -1;
};

void TestBusDeSession::initTestCase()
{
    QVERIFY(m_racine.isValid());
    const QDir r(m_racine.path());
    for (const char *d : {"avecbus", "fichier", "vide"})
        QVERIFY(r.mkdir(QLatin1String(d)));
    // A listening socket where a session keeps its bus.
    m_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(m_socket >= 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const QByteArray chemin = QFile::encodeName(r.filePath(QStringLiteral("avecbus/bus")));
    QVERIFY(size_t(chemin.size()) < sizeof adresse.sun_path);
    qstrcpy(adresse.sun_path, chemin.constData());
    QCOMPARE(::bind(m_socket, reinterpret_cast<sockaddr *>(&adresse), sizeof adresse), 0);
    // A plain file of that name is no bus.
    QFile f(r.filePath(QStringLiteral("fichier/bus")));
    QVERIFY(f.open(QIODevice::WriteOnly));
}

void TestBusDeSession::cleanupTestCase()
{
    if (m_socket >= 0)
        ::close(m_socket);
}

void TestBusDeSession::adresseARemplacer_data()
{
    QTest::addColumn<QByteArray>("adresse");
    QTest::addColumn<QString>("dossierExecution");
    QTest::addColumn<QByteArray>("attendu");
    const QByteArray aucune = busdesession::AdresseAucune;
    const QByteArray bus = "unix:path=/run/user/1000/bus";
    QTest::newRow("bus nommé") << bus << "" << QByteArray();
    QTest::newRow("bus nommé, dossier sans bus") << bus << "vide" << QByteArray();
    QTest::newRow("bus dans le dossier d'exécution") << QByteArray() << "avecbus" << QByteArray();
    QTest::newRow("aucun dossier d'exécution") << QByteArray() << "" << aucune;
    QTest::newRow("dossier sans bus") << QByteArray() << "vide" << aucune;
    QTest::newRow("fichier ordinaire nommé bus") << QByteArray() << "fichier" << aucune;
    QTest::newRow("dossier absent") << QByteArray() << "absent" << aucune;
}

void TestBusDeSession::adresseARemplacer()
{
    QFETCH(QByteArray, adresse);
    QFETCH(QString, dossierExecution);
    QFETCH(QByteArray, attendu);
    const QByteArray dossier = dossierExecution.isEmpty()
        ? QByteArray()
        : QFile::encodeName(QDir(m_racine.path()).filePath(dossierExecution));
    QCOMPARE(busdesession::adresseARemplacer(adresse, dossier), attendu);
}

void TestBusDeSession::environnementSansBus()
{
    // What the program's libraries then read; a session's own address is left as it is.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(QDir(m_racine.path()).filePath("vide")));
    busdesession::neJamaisLancer();
    QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QByteArray(busdesession::AdresseAucune));
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus");
    busdesession::neJamaisLancer();
    QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QByteArray("unix:path=/run/user/1000/bus"));
}

QTEST_GUILESS_MAIN(TestBusDeSession)
#include "tst_busdesession.moc"
