#include "ui/forms/DialogosPequenos.h"

#include "platform/widgets/Desktop.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace kelpo::ui {

using widgets::makeControl;

// ---- expanded text ----------------------------------------------------------

TFormMemoExpandido::TFormMemoExpandido(QWidget* parent) : TFormModeloDados(parent) {
  setObjectName(QStringLiteral("FormMemoExpandido"));
  SetCaption(QStringLiteral("Expandido"));
  ControleAcesso1->ControlaAcesso = false;
  auto* l = new QVBoxLayout(client());
  Memo1 = makeControl<QPlainTextEdit>(QStringLiteral("Memo1"), client());
  l->addWidget(Memo1);
  resize(496, 408);
}

void TFormMemoExpandido::FormShow() {
  TFormModeloDados::FormShow();
  resultado.clear();
  valorAnterior = Memo1->toPlainText();
  salvo_ = false;
}

void TFormMemoExpandido::btnSalvarClick() {
  TFormModeloDados::btnSalvarClick();
  resultado = Memo1->toPlainText();
  salvo_ = true;
  SetModalResult(widgets::mrOk);
}

void TFormMemoExpandido::FormClose(widgets::CloseAction& action) {
  TFormModeloDados::FormClose(action);
  if (!salvo_) resultado = valorAnterior;
}

QString expandirMemo(const QString& texto, const QString& titulo) {
  auto f = widgets::Form::create<TFormMemoExpandido>();
  f->Memo1->setPlainText(texto);
  if (!titulo.isEmpty()) f->SetCaption(titulo);
  f->ShowModal();
  return f->resultado;
}

// ---- message editor -----------------------------------------------------------

TFormEditarMensagem::TFormEditarMensagem(QWidget* parent) : TFormModelo(parent) {
  setObjectName(QStringLiteral("FormEditarMensagem"));
  SetCaption(QStringLiteral("Mensagem"));
  ControleAcesso1->ControlaAcesso = false;
  auto* l = new QVBoxLayout(client());
  gbxMensagem = makeControl<QGroupBox>(QStringLiteral("gbxMensagem"), client(),
                                       QStringLiteral("Digite a mensagem aqui"));
  auto* lg = new QVBoxLayout(gbxMensagem);
  memMensagem = makeControl<QPlainTextEdit>(QStringLiteral("memMensagem"), gbxMensagem);
  lg->addWidget(memMensagem);
  l->addWidget(gbxMensagem, 1);
  pnlQtdMaxima = makeControl<QWidget>(QStringLiteral("pnlQtdMaxima"), client());
  auto* lp = new QHBoxLayout(pnlQtdMaxima);
  lp->addWidget(makeControl<QLabel>(QStringLiteral("lblTituloQtdMaxima"), pnlQtdMaxima,
                                    QStringLiteral("Quantidade máxima:")));
  lp->addStretch();
  lblQtdMaxima = makeControl<QLabel>(QStringLiteral("lblQtdMaxima"), pnlQtdMaxima);
  lblQtdMaxima->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lp->addWidget(lblQtdMaxima);
  l->addWidget(pnlQtdMaxima);
  pnlQtdMaxima->hide();
  connect(memMensagem, &QPlainTextEdit::textChanged, this, [this] { limitar(); });
  resize(460, 320);
}

void TFormEditarMensagem::limitar() {
  const QString t = memMensagem->toPlainText();
  if (t.size() > maximo_) {
    const QSignalBlocker b(memMensagem);
    memMensagem->setPlainText(t.left(maximo_));
    memMensagem->moveCursor(QTextCursor::End);
  }
  lblQtdMaxima->setText(QStringLiteral("%1/%2").arg(memMensagem->toPlainText().size()).arg(maximo_));
}

void TFormEditarMensagem::setMensagem(const QString& texto) {
  memMensagem->setPlainText(texto);
}

QString TFormEditarMensagem::getMensagem() const {
  return memMensagem->toPlainText();
}

void TFormEditarMensagem::setQtdMaxima(int n) {
  maximo_ = n < 1 ? 1000 : n;
  pnlQtdMaxima->setVisible(n >= 1);
  limitar();
}

void TFormEditarMensagem::setDescricao(const QString& d) {
  gbxMensagem->setTitle(d);
}

void TFormEditarMensagem::btnSalvarClick() {
  TFormModelo::btnSalvarClick();
  SetModalResult(widgets::mrOk);
}

TEditarMensagem::TEditarMensagem(QWidget* owner, int qtdMaxima, const QString& mensagem)
    : fMensagem(mensagem), fQtdMaxima(qtdMaxima), fForm(widgets::Form::create<TFormEditarMensagem>(owner)) {}

bool TEditarMensagem::show() {
  fForm->setMensagem(fMensagem);
  if (fQtdMaxima > 0) fForm->setQtdMaxima(fQtdMaxima);
  const bool ok = fForm->ShowModal() == widgets::mrOk;
  fMensagem = fForm->getMensagem();
  return ok;
}

// ---- check list -------------------------------------------------------------

TFormMarcacaoItens::TFormMarcacaoItens(QWidget* parent) : TFormModelo(parent) {
  setObjectName(QStringLiteral("FormMarcacaoItens"));
  SetCaption(QStringLiteral("Marcação itens"));
  ControleAcesso1->ControlaAcesso = false;
  auto* l = new QVBoxLayout(client());
  lblMsg = makeControl<QLabel>(QStringLiteral("lblMsg"), client());
  lblMsg->setWordWrap(true);
  chklItens = makeControl<QListWidget>(QStringLiteral("chklItens"), client());
  chkMarcarTodos =
      makeControl<QCheckBox>(QStringLiteral("chkMarcarTodos"), client(), QStringLiteral("Marcar todos"));
  chkMarcarTodos->setChecked(true);
  l->addWidget(lblMsg);
  l->addWidget(chklItens, 1);
  l->addWidget(chkMarcarTodos);
  btnSalvar->setText(QStringLiteral("C&ontinuar"));
  connect(chkMarcarTodos, &QCheckBox::toggled, this, [this](bool on) {
    if (!executeClick) return;
    for (int i = 0; i < chklItens->count(); ++i)
      chklItens->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
  });
  connect(chklItens, &QListWidget::itemChanged, this, [this] {
    bool todos = true;
    for (int i = 0; i < chklItens->count(); ++i)
      todos = todos && chklItens->item(i)->checkState() == Qt::Checked;
    executeClick = false;
    chkMarcarTodos->setChecked(todos);
    executeClick = true;
  });
  resize(380, 360);
}

void TFormMarcacaoItens::addItem(const QString& codigo, const QString& titulo) {
  auto* item = new QListWidgetItem(titulo, chklItens);
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(Qt::Unchecked);
  fCodigos << codigo;
}

void TFormMarcacaoItens::setMensagem(const QString& m) {
  lblMsg->setText(m);
}

void TFormMarcacaoItens::setColunas(int n) {
  if (n > 1) {
    chklItens->setFlow(QListView::TopToBottom);
    chklItens->setWrapping(true);
    chklItens->setGridSize(QSize(std::max(60, chklItens->width() / n), 20));
  }
}

void TFormMarcacaoItens::FormShow() {
  TFormModelo::FormShow();
  chkMarcarTodos->setChecked(fMarcarTodos);
  for (int i = 0; i < chklItens->count(); ++i)
    chklItens->item(i)->setCheckState(fMarcarTodos ? Qt::Checked : Qt::Unchecked);
}

QString TFormMarcacaoItens::getItensMarcados() const {
  QStringList r;
  for (int i = 0; i < chklItens->count(); ++i)
    if (chklItens->item(i)->checkState() == Qt::Checked) r << fCodigos.value(i);
  return r.join(u',');
}

void TFormMarcacaoItens::btnSalvarClick() {
  TFormModelo::btnSalvarClick();
  fCancelado = false;
  SetModalResult(widgets::mrOk);
}

TMarcacaoItens::TMarcacaoItens(const QString& titulo, bool todosMarcados)
    : form(widgets::Form::create<TFormMarcacaoItens>()), fTodosMarcados(todosMarcados) {
  if (!titulo.isEmpty()) form->setTitulo(titulo);
}

bool TMarcacaoItens::execute() {
  form->setMarcarTodos(fTodosMarcados);
  if (form->getCodigos().isEmpty()) return true;
  form->ShowModal();
  return !form->isCancelado();
}

// ---- folder chooser ---------------------------------------------------------

TFolderDialog::TFolderDialog() : Directory(QDir::currentPath()) {}

bool TFolderDialog::Execute(QWidget* owner) {
  if (!QFileInfo(Directory).isDir()) Directory = QDir::currentPath();
  const QString escolhida = widgets::SelectDirectory(Caption.isEmpty() ? Title : Caption, Directory, owner);
  if (escolhida.isEmpty()) return false;
  Directory = escolhida;
  return true;
}

}  // namespace kelpo::ui
