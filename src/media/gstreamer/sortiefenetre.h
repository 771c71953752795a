// The film's pictures, decoded by GStreamer and handed to our own window.
#pragma once

typedef struct _GstElement GstElement;
class FenetreVideo;

// A video sink that gives every picture to `fenetre`, at the pace of the film's clock. The
// window must outlive the pipeline's streaming, that is until the pipeline is stopped.
GstElement *sortieFenetre(FenetreVideo &fenetre);
