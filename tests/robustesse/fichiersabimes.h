// A copy of the program's files with one or more of them spoilt in a chosen way.
#pragma once

#include <QDir>
#include <QMetaType>
#include <QString>
#include <QTemporaryDir>

enum class Degat {
    Manquant,
    Vide,
    // The first half of the real file.
    Tronque,
    // The first few bytes only, so that even the header is cut.
    EnTeteCoupe,
    // A few lines of text under the file's name.
    Texte,
    // Such lines in Latin-1, not UTF-8: accents as single bytes ("é" as 0xE9), and no NUL.
    Latin1,
    // Bytes that are neither text nor any known format.
    Binaire,
    Dossier,
    // 50 MB, sparse, starting with the real file's first bytes.
    TresGrand,
    // A PNG of a few bytes whose header claims 60000 by 60000 pixels.
    PngGeant,
    // An icon file whose only entry is such a PNG.
    IconeGeante,
    // The game's back of a card, 32 pixels a side, whose headers say 256.
    IconeTropPetite,
    // A link to /dev/zero, which never ends.
    Peripherique,
    // A named pipe with no writer, where opening blocks.
    Tube,
};
Q_DECLARE_METATYPE(Degat)

QString nomDegat(Degat d);

class DossierAbime
{
public:
    // Links every file of `source` into a fresh temporary folder; spoilt files are real files.
    explicit DossierAbime(const QString &source = QStringLiteral(DOSSIER_DONNEES));

    bool valide() const { return m_dossier.isValid(); }
    QString chemin() const { return m_dossier.path(); }
    QString chemin(const QString &fichier) const { return QDir(chemin()).filePath(fichier); }
    // The names of the copied files matching `filtre` ("*.Ico").
    QStringList fichiers(const QString &filtre) const;
    // False when the damage could not be made here.
    bool abimer(const QString &fichier, Degat degat);

private:
    QString m_source;
    QTemporaryDir m_dossier;
};
