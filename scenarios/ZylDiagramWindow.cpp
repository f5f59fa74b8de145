/*
 * Builds the frame shared by the diagram windows and sends the visible view to a printer or an
 * image file. The constructor makes the scene, the view and the actions; buildFrame lays them out,
 * frameScene fixes the scene's rectangle once the items are in, and startFitTimer plans the fit
 * that reads this rectangle. print and exportToImg ask the user first, then hand over to printOn
 * and writeImage, which report failure by returning false; the message to the user is left to the
 * two callers.
 */
#include "ZylDiagramWindow.h"

#include "ZylCustomGraphicView.h"
#include "ZylFileSuffix.h"
#include "ZylImageFile.h"
#include "ZylPdfPrinterFile.h"
#include "ZylSvgFile.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QLoggingCategory>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolBar>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcDiagram, "quorvane.scenarios.diagram", QtInfoMsg)

namespace {

const char *const kImages = ":/Components/images/qmlcomponents/images/";

QIcon icon(const char *name)
{
    return QIcon(QLatin1String(kImages) + QLatin1String(name));
}

} // namespace

ZylDiagramWindow::ZylDiagramWindow(QWidget *parent)
    : QDialog(parent)
{
    // Closing the window deletes it, so it must be created with new, and a plain pointer to it is
    // dangling after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    m_scene = new QGraphicsScene(this);
    // Links span whole columns: a BSP index would file each of them in most
    // of its cells, and building it took longer than painting every item.
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    m_view = new ZylCustomGraphicView(this);
    m_view->setBackgroundBrush(QBrush(Qt::white, Qt::SolidPattern));
    m_view->setRenderHint(QPainter::Antialiasing);
    // The view no longer saves the painter around each item: an item that changes pen, brush or
    // font must restore them itself, as ZylPieChart::paint does, or the change leaks into the next
    // item.
    m_view->setOptimizationFlag(QGraphicsView::DontSavePainterState);
    m_view->setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    m_view->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    m_view->setScene(m_scene);

    const auto make = [this](const QIcon &image, const QString &text, const QString &tip) {
        auto *action = new QAction(image, text, this);
        action->setStatusTip(tip);
        return action;
    };
    m_zoomInAction = make(icon("icon-zoom-in.png"), tr("Zoomer"), tr("Zoomer"));
    m_zoomOutAction = make(icon("icon-zoom-out.png"), tr("Dé-zoomer"), tr("Dé-zoomer"));
    m_fitAction = make(icon("icon-fit-in-view.png"), tr("Tout le plan visible"), tr("Tout le plan visible"));
    m_printAction = make(QIcon(), tr("Imprimer"), tr("Imprimer"));
    m_imageAction = make(QIcon(), tr("Format image"), tr("Exporter au format image"));
    connect(m_zoomInAction, &QAction::triggered, m_view, &ZylCustomGraphicView::zoomPlus);
    connect(m_zoomOutAction, &QAction::triggered, m_view, &ZylCustomGraphicView::zoomMinus);
    connect(m_fitAction, &QAction::triggered, this, &ZylDiagramWindow::fitInView);
    connect(m_printAction, &QAction::triggered, this, &ZylDiagramWindow::print);
    connect(m_imageAction, &QAction::triggered, this, &ZylDiagramWindow::exportToImg);
}

// Call it once, from the derived window. The print and image actions are not placed here: the
// caller has to put them in its menus or among the leading actions for the user to reach them.
void ZylDiagramWindow::buildFrame(QMenuBar *menus, const QList<QAction *> &leadingActions)
{
    auto *titleBar = new QToolBar(this);
    titleBar->setStyleSheet(QStringLiteral("spacing: 0px;background: transparent;margin:0px;padding:0px;border:none;"));
    titleBar->setFixedHeight(40);
    auto *spacer = new QLabel(this);
    spacer->setStyleSheet(QStringLiteral("background-color: transparent;"));
    spacer->setFixedWidth(10);
    titleBar->addWidget(spacer);
    auto *title = new QLabel(tr("Diagramme de représentation des scénarios"), this);
    QFont titleFont = title->font();
    titleFont.setFamily(QStringLiteral("sans-serif"));
    titleFont.setPixelSize(16);
    // On the Qt 5 weight scale, 75 is QFont::Bold.
    titleFont.setWeight(75);
    title->setFont(titleFont);
    titleBar->addWidget(title);

    auto *toolBar = new QToolBar(this);
    toolBar->setStyleSheet(QStringLiteral("spacing: 10px;background: #3C3C3C;margin:0px;padding:2px;border:none;"));
    toolBar->addWidget(menus);
    QList<QAction *> actions = leadingActions;
    actions << m_zoomOutAction << m_zoomInAction << m_fitAction;
    for (QAction *action : qAsConst(actions)) {
        toolBar->addAction(action);
        toolBar->addSeparator();
    }

    auto *layout = new QVBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(titleBar);
    layout->addWidget(toolBar);
    layout->addWidget(m_view);
    setLayout(layout);
}

void ZylDiagramWindow::frameScene()
{
    // A label box is at most about a hundred units wide beside its pie.
    const double margin = 120;
    // Items covering (0, 0) to (400, 300) give a scene from (-120, -120) to (520, 420). Once set,
    // the rectangle no longer grows with the items, so it has to be framed again after items are
    // added outside it.
    m_scene->setSceneRect(m_scene->itemsBoundingRect().adjusted(-margin, -margin, margin, margin));
}

void ZylDiagramWindow::startFitTimer()
{
    // Meant for one call per window: each call adds another connection, and fitInView would then
    // run several times per timeout.
    connect(&m_fitTimer, &QTimer::timeout, this, &ZylDiagramWindow::fitInView);
    m_fitTimer.setInterval(1);
    m_fitTimer.setSingleShot(true);
    m_fitTimer.start();
}

// The zoom is recorded only: the zoom actions go to the view itself.
void ZylDiagramWindow::zoomIn(float level)
{
    m_view->setZoom(level);
}

void ZylDiagramWindow::zoomIn()
{
    m_view->setZoom(1.0f);
}

// The level is absolute and passed on unchanged: zoomOut(0.5f) has the same effect as
// zoomIn(0.5f).
void ZylDiagramWindow::zoomOut(float level)
{
    m_view->setZoom(level);
}

void ZylDiagramWindow::zoomOut()
{
    m_view->setZoom(1.0f);
}

void ZylDiagramWindow::fitInView()
{
    m_view->fitInTheView(m_scene->sceneRect());
}

bool ZylDiagramWindow::askPrint(QPrinter &printer)
{
    // The dialog writes the user's choices into the printer it is given, which is why the caller's
    // object is passed by reference and then painted on.
    QPrintDialog dialog(&printer, this);
    return dialog.exec() == QDialog::Accepted;
}

QString ZylDiagramWindow::askImageFileName()
{
    return QFileDialog::getSaveFileName(this, tr("Enregistrer au format image"), QStringLiteral("/home/"),
                                        imageFilter());
}

QString ZylDiagramWindow::imageFilter()
{
    return tr("Image (*.png *.jpg *.svg)");
}

void ZylDiagramWindow::showMessage(const QString &text)
{
    QMessageBox::warning(this, windowTitle(), text);
}

void ZylDiagramWindow::print()
{
    QPrinter printer(QPrinter::ScreenResolution);
    if (!askPrint(printer))
        return;
    if (!printOn(printer))
        showMessage(tr("L'impression n'a pas pu être faite."));
}

bool ZylDiagramWindow::printOn(QPrinter &printer)
{
    // Printed to a file, the PDF is written aside and replaces the old one whole.
    ZylPdfPrinterFile file(&printer);
    QPainter painter;
    // The file is tested first, so the painter is not started on the printer when the file is not
    // ready.
    if (!file.isReady() || !painter.begin(&printer)) {
        qCWarning(lcDiagram) << "diagram: the printer cannot be painted on";
        return false;
    }
    // The empty rectangles stand for the whole page as target and the whole viewport as source;
    // the aspect ratio is kept, so part of the page can stay blank.
    m_view->render(&painter, QRectF(), QRect(), Qt::KeepAspectRatio);
    // The painter ends before finish is called, because a PDF is complete only after its painter
    // has ended.
    const bool painted = painter.end();
    // finish is the left operand so that it runs after a failed painting too, and learns of the
    // failure.
    return file.finish(painted) && painted;
}

void ZylDiagramWindow::exportToImg()
{
    const QString fileName = ZylFileSuffix::withFilterSuffix(askImageFileName(), imageFilter());
    // An empty name ends the export without a message.
    if (fileName.isEmpty())
        return;
    if (!writeImage(fileName))
        showMessage(tr("L'image n'a pas pu être enregistrée dans %1.").arg(fileName));
}

bool ZylDiagramWindow::writeImage(const QString &fileName)
{
    // The text after the last dot, in lower case: "plan.v2.PNG" gives "png", the form in which Qt
    // lists its formats.
    const QByteArray suffix = QFileInfo(fileName).suffix().toLower().toLatin1();
    // The output takes the size of the view on screen, so a larger window gives a larger image.
    const QRect area = m_view->rect();
    if (suffix == "svg") {
        // A raster image cannot be written as SVG: the view is drawn as vectors.
        QString error;
        const bool written = ZylSvgFile::write(fileName, area.size(), [this](QPainter &painter) {
            m_view->render(&painter, QRectF(), QRect(), Qt::KeepAspectRatio);
        }, &error);
        if (!written)
            qCWarning(lcDiagram) << "diagram: the drawing could not be written" << fileName << error;
        return written;
    }
    if (suffix.isEmpty() || !QImageWriter::supportedImageFormats().contains(suffix)) {
        qCWarning(lcDiagram) << "diagram: no image format for" << fileName;
        return false;
    }
    QImage image(area.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; white also fills what the kept aspect ratio leaves
    // uncovered.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    m_view->render(&painter, QRectF(), QRect(), Qt::KeepAspectRatio);
    // The painter must let go of the image before it is written.
    painter.end();
    QString error;
    if (!ZylImageFile::write(image, fileName, suffix, &error)) {
        qCWarning(lcDiagram) << "diagram: cannot write" << fileName << error;
        return false;
    }
    return true;
}
