// A message box that answers at once and writes down what each box said, and whether the
// pointer showed the program busy at that moment.
#pragma once

#include "plateforme/boitemessage.h"

#include <QGuiApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class BoiteEnregistree : public BoiteMessage
{
public:
    struct Boite
    {
        QString texte;
        int style;
        QString titre;
        bool curseurOccupe;
    };

    int afficher(const QString &texte, int style, const QString &titre) override
    {
        const QCursor *curseur = QGuiApplication::overrideCursor();
        boites.append({texte, style, titre, curseur && curseur->shape() == Qt::WaitCursor});
        if (pendant)
            pendant();
        // As on screen, only the question has buttons other than OK.
        return style == OuiNonAnnuler ? reponse : int(Ok);
    }

    QStringList textes() const
    {
        QStringList t;
        for (const Boite &b : boites)
            t.append(b.texte);
        return t;
    }

    QList<Boite> boites;
    // The answer to a box that asks a question.
    int reponse = Oui;
    // Runs while the box would be on screen.
    std::function<void()> pendant;
};
