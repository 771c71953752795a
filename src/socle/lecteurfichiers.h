// Reading the files that untrusted text names, behind a seam so that tests see every file opened.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class LecteurFichiers
{
public:
    virtual ~LecteurFichiers() = default;
    // The whole content of `chemin` when it is a regular file of at most `max` bytes, nothing
    // otherwise. A pipe, a device or a folder is never opened, so no call ever blocks.
    virtual std::optional<QByteArray> lire(const QString &chemin, qint64 max) = 0;
};

class LecteurFichiersSysteme : public LecteurFichiers
{
public:
    std::optional<QByteArray> lire(const QString &chemin, qint64 max) override;
    // The same, and when nothing is given, `erreur` holds the errno of the call that failed
    // (EMFILE or ENFILE when no more files could be opened), or 0 when the file was refused
    // for what it is.
    std::optional<QByteArray> lire(const QString &chemin, qint64 max, int &erreur);
};
