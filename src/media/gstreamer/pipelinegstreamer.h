// One GStreamer pipeline and the states a device moves it through.
#pragma once

#include "media/commandes/erreurmci.h"

#include <QtGlobal>
#include <optional>

typedef struct _GstElement GstElement;

class PipelineGStreamer
{
public:
    // Takes the pipeline over; the destructor stops it and frees it.
    explicit PipelineGStreamer(GstElement *pipeline);
    ~PipelineGStreamer();
    PipelineGStreamer(const PipelineGStreamer &) = delete;
    PipelineGStreamer &operator=(const PipelineGStreamer &) = delete;

    // Pauses on the first data: a file that cannot be played fails here.
    ErreurMci preparer();
    ErreurMci demarrer();
    // Returns at the end of the file, at an error, when the stream stops moving on, or when the
    // player closes the game; the windows are drawn meanwhile, and nothing else of the program
    // runs.
    ErreurMci attendreFin();
    // Without blocking: nothing while the file still plays.
    std::optional<ErreurMci> fin();
    // Back to the start, outputs released.
    void arreter();
    // Never prepared, or stopped since: it reads its source again from where the source is.
    bool arrete() const;

private:
    GstElement *m_pipeline;
};
