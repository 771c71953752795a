// A device played with GStreamer: a sound, a MIDI file through a synthesiser, or a film.
#pragma once

#include "media/commandes/commandemci.h"
#include "media/commandes/peripherique.h"
#include "media/gstreamer/fenetrevideo.h"
#include "media/gstreamer/pipelinegstreamer.h"

#include <QObject>
#include <QTimer>
#include <memory>

class PeripheriqueGStreamer : public QObject, public Peripherique
{
    Q_OBJECT

public:
    // Reads the file open on `descripteur`, which it closes in the end.
    PeripheriqueGStreamer(TypePeripherique type, int descripteur, const QString &sortieAudio,
                          const QString &sortieVideo);
    ~PeripheriqueGStreamer() override;

    ErreurMci ouvrir() override;
    ErreurMci jouer(bool attendre, bool pleinEcran) override;
    void fermer() override;
    bool termine() const override { return m_termine; }

private:
    GstElement *construirePipeline() const;
    // Watches a play that did not wait, from the event loop.
    void surveiller();
    void terminer();
    void arreter();
    // Back to the file's start, where the pipeline reads from.
    void rembobiner() const;

    TypePeripherique m_type;
    int m_descripteur;
    QString m_sortieAudio;
    QString m_sortieVideo;
    // Declared before the pipeline, which must stop drawing into it before it goes.
    std::unique_ptr<FenetreVideo> m_fenetre;
    std::unique_ptr<PipelineGStreamer> m_pipeline;
    QTimer m_surveillance;
    bool m_termine = false;
};
