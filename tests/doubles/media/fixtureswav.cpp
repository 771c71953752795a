// Writing the test sounds by hand.
#include "doubles/media/fixtureswav.h"

#include <QDataStream>
#include <QFile>

#include <cmath>
#include <numbers>

namespace fixtures {

namespace {

constexpr quint32 frequence = 22050;

void ecrireEnTete(QDataStream &flux, quint32 donnees)
{
    flux.writeRawData("RIFF", 4);
    // The RIFF size counts what follows it: 36 more header bytes, then the samples.
    flux << quint32(36 + donnees);
    flux.writeRawData("WAVEfmt ", 8);
    flux << quint32(16) << quint16(1) << quint16(1) << frequence << quint32(frequence * 2)
         << quint16(2) << quint16(16);
    flux.writeRawData("data", 4);
    flux << donnees;
}

} // namespace

bool ecrireWav(const QString &chemin, int millisecondes)
{
    // 100 ms gives 2205 samples, hence 4410 bytes of data at two bytes each.
    const quint32 echantillons = frequence * millisecondes / 1000;
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return false;
    QDataStream flux(&fichier);
    // WAV numbers are little-endian and QDataStream defaults to big-endian, so this comes before
    // the header.
    flux.setByteOrder(QDataStream::LittleEndian);
    ecrireEnTete(flux, echantillons * 2);
    for (quint32 i = 0; i < echantillons; ++i)
        flux << qint16(8000 * std::sin(2 * std::numbers::pi * 440 * i / frequence));
    return flux.status() == QDataStream::Ok;
}

bool ecrireWavSilencieux(const QString &chemin, int secondes)
{
    const quint32 donnees = frequence * 2 * quint32(secondes);
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return false;
    QDataStream flux(&fichier);
    flux.setByteOrder(QDataStream::LittleEndian);
    ecrireEnTete(flux, donnees);
    // The position is 44 after the header; growing the file from there leaves zero bytes, which
    // 16-bit PCM plays as silence. One second ends at 44 + 44100 = 44144 bytes.
    return flux.status() == QDataStream::Ok && fichier.resize(fichier.pos() + donnees);
}

} // namespace fixtures
