// A message box that only writes down what it was asked to show, and the pointer at that moment.
#pragma once

#include "plateforme/boitemessage.h"

#include <QGuiApplication>
#include <QList>
#include <QString>

class BoiteEnregistree : public BoiteMessage
{
public:
    struct Appel
    {
        QString texte;
        int style;
        QString titre;
        bool curseurOccupe;
    };

    int afficher(const QString &texte, int style, const QString &titre) override
    {
        const QCursor *curseur = QGuiApplication::overrideCursor();
        appels.append({texte, style, titre, curseur && curseur->shape() == Qt::WaitCursor});
        return Ok;
    }

    QStringList textes() const
    {
        QStringList t;
        for (const Appel &a : appels)
            t.append(a.texte);
        return t;
    }

    QList<Appel> appels;
};
