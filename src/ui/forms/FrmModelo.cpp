#include "ui/forms/FrmModelo.h"

#include "core/base/Contexto.h"
#include "core/base/Ganchos.h"
#include "core/db/QueryBuilder.h"
#include "core/db/uConnection.h"
#include "core/schema/ManutencaoLog.h"
#include "core/util/Util.h"
#include "core/util/Variavel.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/EditMask.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/ImageLists.h"
#include "ui/forms/ExportarPlanilha.h"
#include "ui/forms/Mensagens.h"
#include "ui/forms/TipoPessoaLembrado.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <atomic>

namespace kelpo::ui {

using widgets::DBGrid;

namespace {

const QString kExportar = QStringLiteral("Exportar para Excel");
constexpr int kLarguraImagemOrdem = 16;

std::atomic<quint64> proximoSerial{1};
// The form whose activation was written last, program-wide.
std::atomic<quint64> ultimoAtivado{0};

}  // namespace

TFormModelo::TFormModelo(QWidget* parent) : Form(parent), serial_(proximoSerial++) {
  setObjectName(QStringLiteral("FormModelo"));
  SetCaption(QStringLiteral("Modelo"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
  setAutoFillBackground(true);
  SetKeyPreview(true);
  SetEnterAsTab(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  client_ = widgets::makeControl<QWidget>(QStringLiteral("client"), this);
  layout->addWidget(client_, 1);
  auto* barraRodape = widgets::makeControl<QFrame>(QStringLiteral("barraRodape"), this);
  barraRodape->setFrameShape(QFrame::HLine);
  layout->addWidget(barraRodape);
  Shape3 = widgets::makeControl<QFrame>(QStringLiteral("Shape3"), this);
  Shape3->setFixedHeight(33);
  Shape3->setAutoFillBackground(true);
  QPalette ps = Shape3->palette();
  ps.setColor(QPalette::Window, QColor(0xF2, 0xF2, 0xF2));
  Shape3->setPalette(ps);
  layout->addWidget(Shape3);
  barra_ = new QHBoxLayout(Shape3);
  barra_->setContentsMargins(4, 3, 4, 3);
  barraEsquerda_ = new QHBoxLayout;
  barra_->addLayout(barraEsquerda_);
  barra_->addStretch(1);
  btnSalvar =
      widgets::makeControl<TImageButton>(QStringLiteral("btnSalvar"), Shape3, QStringLiteral("&Salvar"));
  btnCancelar =
      widgets::makeControl<TImageButton>(QStringLiteral("btnCancelar"), Shape3, QStringLiteral("&Cancelar"));
  for (TImageButton* b : {btnSalvar, btnCancelar}) barra_->addWidget(b);
  btnSalvar->setIcon(QIcon(widgets::glyphKind(QStringLiteral("BBOK")).copy(0, 0, 18, 18)));
  btnCancelar->setIcon(widgets::imagem(widgets::Imagens::imgButtons, 1));
  connect(btnSalvar, &TImageButton::acionado, this, [this] { btnSalvarClick(); });
  connect(btnCancelar, &TImageButton::acionado, this, [this] { btnCancelarClick(); });
  SetCancelButton(btnCancelar);

  ControleAcesso1 = new TControleAcesso(this);
  ControleAcesso1->setObjectName(QStringLiteral("ControleAcesso1"));
}

TFormModelo::~TFormModelo() {
  if (sombraMostrada_)
    if (auto sombra = core::ganchos().obter<TSombraModulo>(); sombra && sombra->escondeSombra)
      sombra->escondeSombra();
  ControleAcesso1->ClearGrids();
}

void TFormModelo::addBotao(QPushButton* botao, QPushButton* before) {
  botao->setAutoDefault(false);
  const int at = before ? barra_->indexOf(before) : -1;
  barra_->insertWidget(at, botao);
}

int TFormModelo::getUserId() const {
  const core::IUsuarioLogado* u = core::contextoAtual().usuario;
  return u ? u->id() : 0;
}

QString TFormModelo::nomeClasse() const {
  const QString nome = QString::fromLatin1(metaObject()->className());
  const int i = nome.lastIndexOf(QStringLiteral("::"));
  return i < 0 ? nome : nome.mid(i + 2);
}

void TFormModelo::beforeCreate() {
  antesDefinirAcessos();
  if (!ControleAcesso1->DefinirAcesso(fDisableShowMessages)) SetModalResult(widgets::mrRefused);
}

void TFormModelo::FormKeyDown(int& key, Qt::KeyboardModifiers shift) {
  if (key == Qt::Key_F1) {
    helpKelpo(this);
    key = 0;
  } else if (key == Qt::Key_S && (shift & ~Qt::KeypadModifier) == Qt::AltModifier) {
    // The edit being typed in hands its text to the record before "&Salvar" acts.
    if (widgets::DataSource* ds = DSMain(); ds && ds->Editing()) ds->UpdateRecord();
  }
}

QString TFormModelo::textTelefone(const db::Field& campo) {
  const QString texto = campo.AsString();
  const db::DataSetState estado = campo.dataSet().State();
  if (estado == db::dsEdit || estado == db::dsInsert) return texto;
  if (texto.size() == 8) return rtl::FormatMaskText(u"9999\\-9999;0;_", texto);
  if (texto.size() == 9) return rtl::FormatMaskText(u"99999\\-9999;0;_", texto);
  return texto;
}

void TFormModelo::FormCreate() {
  colorColumnOrder = QColor(0xF0, 0xF0, 0xF0);
  widgets::walkControls(this, [this](QWidget* w) {
    if (auto* grid = qobject_cast<DBGrid*>(w)) {
      ConfiguraComponente(grid);
      return false;
    }
    return true;
  });
  alterarStatusTipoPessoa();
}

void TFormModelo::FormShow() {
  if (auto sombra = core::ganchos().obter<TSombraModulo>();
      sombra && sombra->mostraSombra && !sombraMostrada_) {
    sombra->mostraSombra();
    sombraMostrada_ = true;
  }
}

void TFormModelo::changeEvent(QEvent* event) {
  // Any activation counts, by keyboard or by a mouse click: the audit rows
  // must name the screen the user is really working in.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !IsRefused() &&
      ultimoAtivado.exchange(serial_) != serial_) {
    db::Connection* conexao = core::contextoAtual().conexao;
    if (!conexao) {
      try {
        conexao = &core::getConnection();
      } catch (const std::exception&) {
        conexao = nullptr;
      }
    }
    core::TManutencaoLog::atualizarFormulario(nomeClasse(), conexao);
  }
  Form::changeEvent(event);
}

// ---- grids ---------------------------------------------------------------

void TFormModelo::ConfiguraComponente(QWidget* componente) {
  auto* grid = qobject_cast<DBGrid*>(componente);
  if (!grid) {
    for (QWidget* w : widgets::childControls(componente)) ConfiguraComponente(w);
    return;
  }
  TEvents ev;
  ev.Nome = grid->objectName();
  ev.grid = grid;
  ev.OnTitleClick = grid->OnTitleClick;
  fDbgrid.push_back(std::move(ev));
  const QString nome = grid->objectName();

  grid->SetTitleClickSorts(false);
  grid->setShowGrid(true);
  grid->OnTitleClick = [this, nome](int column) { DBGridTitleClick(nome, column); };
  grid->SetCellColorHook([this, nome](int row, int column, QColor& background, QColor& foreground) {
    const TEvents* e = evento(nome);
    if (!e) return;
    if (const auto it = e->cores.find(column); it != e->cores.end()) background = it->second;
    if (e->OnDrawColumnCellEvent) e->OnDrawColumnCellEvent(row, column, background, foreground);
  });
  QHeaderView* header = grid->horizontalHeader();
  header->setSectionsMovable(true);
  header->setCursor(Qt::PointingHandCursor);
  header->viewport()->installEventFilter(this);
  header->viewport()->setProperty("kelpoGrid", nome);
  connect(header, &QHeaderView::sectionMoved, this, [this, nome] { CustomMovedColumn(nome); });

  grid->setContextMenuPolicy(Qt::ActionsContextMenu);
  for (QAction* a : grid->actions())
    if (a->text() == kExportar) return;
  if (!grid->actions().isEmpty()) {
    auto* sep = new QAction(grid);
    sep->setSeparator(true);
    grid->addAction(sep);
  }
  auto* exportar = new QAction(widgets::imagem(widgets::Imagens::imgIcones, widgets::kIconeExportarExcel),
                               kExportar, grid);
  exportar->setObjectName(QStringLiteral("ExportarExcel"));
  connect(exportar, &QAction::triggered, this, [this, g = QPointer<DBGrid>(grid)] {
    if (g) ExportarExcelClick(g);
  });
  grid->addAction(exportar);
}

int TFormModelo::getEvento(const QString& nomeGrid) const {
  for (size_t i = 0; i < fDbgrid.size(); ++i)
    if (fDbgrid[i].Nome == nomeGrid) return int(i);
  return -1;
}

const TEvents* TFormModelo::evento(const QString& nomeGrid) const {
  const int i = getEvento(nomeGrid);
  return i < 0 ? nullptr : &fDbgrid[size_t(i)];
}

TEvents* TFormModelo::eventoMut(const QString& nomeGrid) {
  const int i = getEvento(nomeGrid);
  return i < 0 ? nullptr : &fDbgrid[size_t(i)];
}

QColor TFormModelo::corColuna(const DBGrid* grid, int column) const {
  const TEvents* e = grid ? evento(grid->objectName()) : nullptr;
  if (!e) return Qt::white;
  const auto it = e->cores.find(column);
  return it == e->cores.end() ? QColor(Qt::white) : it->second;
}

void TFormModelo::definirCorCelulas(DBGrid* grid, widgets::DataSetModel::CellColorHook hook) {
  if (TEvents* e = grid ? eventoMut(grid->objectName()) : nullptr) e->OnDrawColumnCellEvent = std::move(hook);
}

void TFormModelo::DBGridTitleClick(const QString& nome, int column) {
  TEvents* e = eventoMut(nome);
  if (!e || !e->grid) return;  // a grid the form never configured
  DBGrid* grid = e->grid;
  std::function<void(int)> proprio = e->OnTitleClick;
  widgets::DataSetModel& model = grid->Model();
  const int fi = model.FieldIndex(column);
  db::DataSet* ds = model.DataSet();
  if (fi < 0 || !ds || ds->Fields(fi).Calculated()) {
    if (proprio) proprio(column);
    return;
  }
  try {
    if (ds->Active()) {
      const widgets::SortOrder order = model.ToggleSort(column);
      e->ordem = order == widgets::SortOrder::Descending ? 1 : 0;
      grid->horizontalHeader()->setSortIndicatorShown(true);
      grid->horizontalHeader()->setSortIndicator(column,
                                                 e->ordem == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
    }
    if (e->IndiceColunaAnterior >= 0 && e->IndiceColunaAnterior < model.columnCount()) {
      if (e->CorAnteriorColuna == QColor(Qt::white))
        e->cores.erase(e->IndiceColunaAnterior);
      else
        e->cores[e->IndiceColunaAnterior] = e->CorAnteriorColuna;
    }
    const QString titulo = model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    const int precisa =
        grid->horizontalHeader()->fontMetrics().horizontalAdvance(titulo) + kLarguraImagemOrdem;
    if (grid->columnWidth(column) < precisa) grid->setColumnWidth(column, precisa);
    e->IndiceColunaAnterior = column;
    e->CorAnteriorColuna = corColuna(grid, column);
    e->cores[column] = colorColumnOrder;
    grid->viewport()->update();
  } catch (const std::exception&) {
    return;  // a failed sort ends the click quietly
  }
  if (proprio) proprio(column);
}

void TFormModelo::CustomMovedColumn(const QString& nome) {
  TEvents* e = eventoMut(nome);
  if (!e) return;
  e->cores.clear();
  if (e->grid) e->grid->viewport()->update();
  if (e->OnColumnMoved) e->OnColumnMoved();
}

bool TFormModelo::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ToolTip && watched->property("kelpoGrid").isValid()) {
    const TEvents* e = evento(watched->property("kelpoGrid").toString());
    auto* help = static_cast<QHelpEvent*>(event);
    QString dica;
    if (e && e->grid) {
      const int column = e->grid->horizontalHeader()->logicalIndexAt(help->pos());
      widgets::DataSetModel& model = e->grid->Model();
      const int fi = column < 0 ? -1 : model.FieldIndex(column);
      const QString titulo = model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
      if (fi >= 0 && !titulo.isEmpty() && !model.DataSet()->Fields(fi).Calculated())
        dica = QStringLiteral("Clique para ordenar por ") + titulo;
    }
    if (dica.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(help->globalPos(), dica, static_cast<QWidget*>(watched));
    return true;
  }
  return Form::eventFilter(watched, event);
}

void TFormModelo::ExportarExcelClick(DBGrid* grid) {
  const QString vazio = QStringLiteral("Não há registros para exportação!");
  db::DataSet* ds = grid && grid->dataSource() ? grid->dataSource()->DataSet() : nullptr;
  if (!grid || !grid->dataSource()) return;
  if (!ds || !ds->Active()) {
    msgAviso(vazio);
    return;
  }
  const db::TBookmark marca = ds->GetBookmark();
  ds->DisableControls();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    if (ds->RecordCount() < 1) {
      msgAviso(vazio);
    } else {
      exportDataSetToExcel(grid, this, core::RetiraSimbolos(Caption()), QStringLiteral("Kelpo"));
    }
  } catch (const std::exception&) {
    QApplication::restoreOverrideCursor();
    if (ds->BookmarkValid(marca)) ds->GotoBookmark(marca);
    ds->EnableControls();
    msgErro(QStringLiteral("Não é possível exportar esta lista!"));
    return;
  }
  QApplication::restoreOverrideCursor();
  if (ds->BookmarkValid(marca)) ds->GotoBookmark(marca);
  ds->EnableControls();
}

// ---- buttons -------------------------------------------------------------

// The screen's person pickers, outermost first; a picker's own children
// are not walked into.
static std::vector<ITipoPessoaLembrado*> framesTipoPessoa(QWidget* tela) {
  std::vector<ITipoPessoaLembrado*> frames;
  widgets::walkControls(tela, [&frames](QWidget* w) {
    auto* frame = dynamic_cast<ITipoPessoaLembrado*>(w);
    if (frame) frames.push_back(frame);
    return !frame;
  });
  return frames;
}

void TFormModelo::salvarStatusTipoPessoa() {
  if (!core::contextoAtual().usuario) return;
  const auto frames = framesTipoPessoa(this);
  if (frames.empty()) return;
  core::TVariavelRotina valores(objectName(), getUserId());
  for (ITipoPessoaLembrado* frame : frames)
    valores.Salvar(dynamic_cast<QWidget*>(frame)->objectName(), frame->getSiglaTipoPessoa());
}

void TFormModelo::alterarStatusTipoPessoa() {
  if (!core::contextoAtual().usuario) return;
  const auto frames = framesTipoPessoa(this);
  if (frames.empty()) return;
  core::TVariavelRotina valores(objectName(), getUserId());
  for (ITipoPessoaLembrado* frame : frames) {
    const QString salvo = valores.Ler(dynamic_cast<QWidget*>(frame)->objectName());
    if (!salvo.isEmpty()) frame->setTipoPessoaPadrao(salvo);
  }
}

void TFormModelo::btnSalvarClick() {
  salvarStatusTipoPessoa();
}

void TFormModelo::btnCancelarClick() {
  SetModalResult(widgets::mrCancel);
}

}  // namespace kelpo::ui
