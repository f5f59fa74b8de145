#ifndef ZYLPRINTPREVIEW_H
#define ZYLPRINTPREVIEW_H

#include <QPrintPreviewDialog>

// A print preview that saves instead of printing: its print button gives way to
// "Enregistrer", which emits customSave() for the owner's file chooser.
class ZylPrintPreview : public QPrintPreviewDialog
{
    Q_OBJECT
public:
    explicit ZylPrintPreview(QPrinter *printer, QWidget *parent = nullptr);

signals:
    void customSave();
};

#endif
