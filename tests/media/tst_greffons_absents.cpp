// A machine without the recommended GStreamer plug-ins: a MIDI tune with no synthesiser and a
// film with no decoder give the media layer's "Erreur MCI" boxes, as a file it cannot read does,
// and the game goes on; the win sound, which needs only what the package depends on, plays.
#include "doubles/plateforme/boiteenregistree.h"
#include "fixturesmedia.h"
#include "media/fabriquemodule.h"
#include "media/lecteurmedia.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <gst/gst.h>

Q_DECLARE_METATYPE(ErreurMci)

class TestGreffonsAbsents : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void sansGreffon_data();
    void sansGreffon();
    void sonDeVictoireJoue();

private:
    QTemporaryDir m_dossier;
    QString m_ancienDossier;
};

void TestGreffonsAbsents::initTestCase()
{
    QVERIFY(m_dossier.isValid());
    const QDir d(m_dossier.path());
    QVERIFY(fixtures::ecrireWav(d.filePath("son.wav"), 300));
    QVERIFY(fixtures::ecrireMidi(d.filePath("air.mid")));
    QVERIFY(fixtures::ecrireAvi(d.filePath("film.avi"), 5));
    // Then the plug-ins go, as if their packages were not installed: the bad set's MIDI reader
    // and synthesiser, and every decoder of the films' pictures (the good set's JPEG one stands
    // for a format only libav or the bad set decode).
    GstRegistry *registre = gst_registry_get();
    for (const char *nom : {"midi", "fluidsynthmidi", "wildmidi", "jpeg", "libav"}) {
        if (GstPlugin *greffon = gst_registry_find_plugin(registre, nom)) {
            gst_registry_remove_plugin(registre, greffon);
            gst_object_unref(greffon);
        }
    }
    for (const char *element : {"midiparse", "fluiddec", "jpegdec", "avdec_mjpeg"}) {
        GstElementFactory *fabrique = gst_element_factory_find(element);
        QVERIFY2(fabrique == nullptr, element);
    }
    m_ancienDossier = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dossier.path()));
}

void TestGreffonsAbsents::cleanupTestCase()
{
    QDir::setCurrent(m_ancienDossier);
}

void TestGreffonsAbsents::sansGreffon_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<ErreurMci>("erreur");
    // The tune's player is missing, where the film's reader lacks only what it decodes with.
    QTest::newRow("MIDI sans synthétiseur") << "air.mid" << ErreurMci::PeripheriqueIndisponible;
    QTest::newRow("film sans décodeur") << "film.avi" << ErreurMci::FormatIllisible;
}

void TestGreffonsAbsents::sansGreffon()
{
    QFETCH(QString, fichier);
    QFETCH(ErreurMci, erreur);
    ChargeurModule chargeur({QStringLiteral(DOSSIER_BUILD)});
    Mci mci(fabriqueModule(chargeur, QStringLiteral("fakesink sync=true")));
    BoiteEnregistree boite;
    LecteurMedia lecteur(mci, boite);
    lecteur.FichierMedia = fichier;
    lecteur.JouerFichier();
    QVERIFY2(!boite.boites.isEmpty(), "no box for a file its plug-in cannot play");
    for (const auto &b : boite.boites)
        QCOMPARE(b.titre, QStringLiteral("Erreur MCI"));
    QVERIFY2(
        boite.textes().join(u'\n').contains(mci.mciGetErrorString(static_cast<quint32>(erreur))),
        qPrintable(boite.textes().join(u'\n')));
}

void TestGreffonsAbsents::sonDeVictoireJoue()
{
    ChargeurModule chargeur({QStringLiteral(DOSSIER_BUILD)});
    Mci mci(fabriqueModule(chargeur, QStringLiteral("fakesink sync=true")));
    BoiteEnregistree boite;
    LecteurMedia lecteur(mci, boite);
    lecteur.FichierMedia = QStringLiteral("son.wav");
    lecteur.JouerFichier();
    QVERIFY2(boite.boites.isEmpty(), qPrintable(boite.textes().join(u'\n')));
}

QTEST_MAIN(TestGreffonsAbsents)
#include "tst_greffons_absents.moc"
