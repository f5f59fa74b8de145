#pragma once

#include <QDialog>
#include <QList>
#include <QTimer>

class QAction;
class QGraphicsScene;
class QMenuBar;
class QPrinter;
class ZylCustomGraphicView;

// What the scenario diagram window and the selection window share: the title
// bar, the view with its zoom and fit actions, printing and the export of the
// visible view as an image, and the single fit once the window is shown.
class ZylDiagramWindow : public QDialog
{
    Q_OBJECT
public:
    ZylCustomGraphicView *view() const { return m_view; }
    QGraphicsScene *scene() const { return m_scene; }

    // The visible view at its current zoom, onto the printer; false when
    // nothing could be painted there.
    bool printOn(QPrinter &printer);
    // The visible view into a PNG, JPEG or other raster file, or an SVG file,
    // by the name's suffix; false when the file was not written.
    bool writeImage(const QString &fileName);

public slots:
    void zoomIn(float level);
    void zoomIn();
    void zoomOut(float level);
    void zoomOut();
    void print();
    void exportToImg();
    void fitInView();

protected:
    explicit ZylDiagramWindow(QWidget *parent);

    // Title bar, then the dark tool bar (the menu bar, then the given actions
    // and the zoom and fit actions, each followed by a separator), then the view.
    void buildFrame(QMenuBar *menus, const QList<QAction *> &leadingActions);
    // Once the diagram is built: the scene's rectangle, with room for the pie
    // labels that reach outside their pies.
    void frameScene();
    // The fit once the event loop runs, when the view has its real size.
    void startFitTimer();

    // Hooks, so that tests never block.
    virtual QString askImageFileName();
    static QString imageFilter();
    virtual bool askPrint(QPrinter &printer);
    virtual void showMessage(const QString &text);

    ZylCustomGraphicView *m_view = nullptr;
    QGraphicsScene *m_scene = nullptr;
    QAction *m_zoomInAction = nullptr;
    QAction *m_zoomOutAction = nullptr;
    QAction *m_fitAction = nullptr;
    QAction *m_printAction = nullptr;
    QAction *m_imageAction = nullptr;
    QTimer m_fitTimer;
};
