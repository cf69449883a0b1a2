#include "ui/pickers/forms/FramePesquisaModelo.h"

#include "core/db/QueryBuilder.h"
#include "core/dictionary/Tabela.h"
#include "platform/db/Query.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/FormRegistry.h"
#include "platform/widgets/MaskEdit.h"
#include "ui/forms/FrmModeloLista.h"

#include <QCheckBox>
#include <QFont>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace kelpo::ui {

TFramePesquisaModeloBase::TFramePesquisaModeloBase(QWidget* parent) : TFrameModeloDBPesquisa(parent) {
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(0, 0, 0, 0);
  auto* linha = new QHBoxLayout;
  linha->setObjectName(QStringLiteral("linha"));
  raiz->addLayout(linha);
  txtCodigo = new widgets::MaskEdit(this);
  txtCodigo->setObjectName(QStringLiteral("txtCodigo"));
  txtCodigo->setFixedWidth(73);
  btnPesquisar = new QToolButton(this);
  btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
  btnPesquisar->setAutoRaise(true);
  btnPesquisar->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  txtDescricao = new QLineEdit(this);
  txtDescricao->setObjectName(QStringLiteral("txtDescricao"));
  txtDescricao->setEnabled(false);
  linha->addWidget(txtCodigo);
  linha->addWidget(btnPesquisar);
  linha->addWidget(txtDescricao, 1);
  connect(txtCodigo, &QLineEdit::textChanged, this, [this] { txtCodigoChange(); });
  connect(btnPesquisar, &QToolButton::clicked, this, [this] { PesquisarClick(); });
  txtCodigo->installEventFilter(this);
}

void TFramePesquisaModeloBase::setMask(const QString& valor) {
  TFrameModeloDBPesquisa::setMask(valor);
  txtCodigo->SetEditMask(valor);
}

void TFramePesquisaModeloBase::clearmask() {
  TFrameModeloDBPesquisa::clearmask();
  txtCodigo->SetEditMask(QString());
}

QString TFramePesquisaModeloBase::getwhere(const QString& alias, const QString& field) {
  return condicaoSelecao(TFrameModeloDBPesquisa::getwhere(alias, field), getSelecionados(), fTipoRetorno);
}

void TFramePesquisaModeloBase::setConfigFrame(const QString& labelTitulo, const QString& tabela,
                                              const QString& campoCodigo, const QString& campoDescricao,
                                              const rtl::Variant& codigoValor, const QString& formClass,
                                              TTipoRetorno tipoRetorno, const QString& mask,
                                              const QString& codValorUltimo) {
  TFrameModeloDBPesquisa::setConfigFrame(labelTitulo, tabela, campoCodigo, campoDescricao, codigoValor,
                                         formClass, tipoRetorno, mask, codValorUltimo);
  fOcultarManutencao = false;
  QString procurado = codigoValor.isNull() ? QString() : codigoValor.toString();
  if (procurado.trimmed().isEmpty()) procurado = GetEmptyValue(qrTabelaPesquisa.get(), campoCodigo);
  if (localizar(procurado)) SetFrame(qrTabelaPesquisa.get());
  setpreenchercomzeros(true);
}

bool TFramePesquisaModeloBase::localizar(const QString& codigo) {
  if (!qrTabelaPesquisa || codigo.isEmpty()) return false;
  for (qrTabelaPesquisa->First(); !qrTabelaPesquisa->Eof(); qrTabelaPesquisa->Next())
    if (codigoLido(qrTabelaPesquisa->FieldByName(fCampoCodigo).AsString()) == codigo) return true;
  return false;
}

void TFramePesquisaModeloBase::SetFrame(db::DataSet* valor) {
  if (!valor) return;
  const QString codigo = codigoLido(valor->FieldByName(fCampoCodigo).AsString());
  {
    const QSignalBlocker bloqueio(txtCodigo);
    txtCodigo->SetText(codigo);
  }
  txtDescricao->setText(valor->FieldByName(fCampoDescricao).AsString());
  setValor(codigo, false);
}

rtl::Variant TFramePesquisaModeloBase::getvalor() {
  const QString texto = txtCodigo->Text();
  if (fCodigoValor.isNull() || fCodigoValor.toString() != texto) setValor(texto, false);
  return texto;
}

bool TFramePesquisaModeloBase::isNull() const {
  return txtCodigo->Text().isEmpty();
}

void TFramePesquisaModeloBase::undo() {
  txtCodigo->SetText(fCodigoValorHist.isNull() ? QString() : fCodigoValorHist.toString());
}

void TFramePesquisaModeloBase::ativaDesativaControles(bool ativar) {
  txtCodigo->setEnabled(ativar);
  btnPesquisar->setEnabled(ativar);
  txtDescricao->setEnabled(ativar);
}

void TFramePesquisaModeloBase::clearFrame() {
  {
    const QSignalBlocker bloqueio(txtCodigo);
    txtCodigo->Clear();
  }
  txtDescricao->clear();
  ativaDesativaControles(true);
  txtDescricao->setEnabled(false);
}

void TFramePesquisaModeloBase::txtCodigoChange() {
  setValor(txtCodigo->Text(), txtCodigo->isEnabled());
}

void TFramePesquisaModeloBase::CodigoEnter() {
  fCodigoValorHist = txtCodigo->Text();
}

void TFramePesquisaModeloBase::CodigoExit(QObject* sender) {
  if (getSelecionadosCount() > 1) return;
  QString texto = txtCodigo->Text().trimmed();
  if (texto.isEmpty()) {
    clearFrame();
  } else {
    if (const core::TAbstractTable* t = core::TQueryBuilder::getTableInstance(fTabela.toLower()))
      if (const core::IField* campo = t->getField(fCampoCodigo))
        if (deveCompletarZeros(campo->getTipo(), !fMask.isEmpty(), preenchercomzeros)) {
          texto = completarZeros(texto, campo->getTamanho());
          txtCodigo->SetText(texto);
        }
    if (qrTabelaPesquisa) qrTabelaPesquisa->Refresh();
    if (localizar(texto)) {
      SetFrame(qrTabelaPesquisa.get());
    } else {
      clearFrame();
      getSelecionados().clear();
    }
  }
  emit onSelect(sender);
}

void TFramePesquisaModeloBase::PesquisarClick() {
  if (formClass.isEmpty()) return;
  std::unique_ptr<widgets::Form> form = widgets::CreateFormByName(formClass, window());
  auto* lista = dynamic_cast<TFormModeloLista*>(form.get());
  if (!lista) return;
  lista->setConsulta(true);
  if (!ffiltros.trimmed().isEmpty()) lista->setFiltro(ffiltros);
  if (fOcultarManutencao) lista->setHideBotoesManutencao(true);
  if (lista->ShowModal() == widgets::mrOk)
    SetFrame(lista->DataSource1->DataSet());
  else
    CodigoExit(txtCodigo);
  emit onSelect(btnPesquisar);
}

bool TFramePesquisaModeloBase::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtCodigo) {
    if (event->type() == QEvent::FocusIn) CodigoEnter();
    if (event->type() == QEvent::FocusOut) CodigoExit(txtCodigo);
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
      PesquisarClick();
      return true;
    }
  }
  return TFrameModeloDBPesquisa::eventFilter(watched, event);
}

TFramePesquisaModeloMultiplos::TFramePesquisaModeloMultiplos(QWidget* parent)
    : TFramePesquisaModeloBase(parent) {
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  QFont negrito = Label1->font();
  negrito.setBold(true);
  Label1->setFont(negrito);
  static_cast<QVBoxLayout*>(layout())->insertWidget(0, Label1);
  btnSelecionarVarios = new QToolButton(this);
  btnSelecionarVarios->setObjectName(QStringLiteral("btnSelecionarVarios"));
  btnSelecionarVarios->setToolTip(QStringLiteral("Selecionar vários(as)"));
  btnSelecionarVarios->setAutoRaise(true);
  findChild<QHBoxLayout*>(QStringLiteral("linha"))->addWidget(btnSelecionarVarios);
  connect(btnSelecionarVarios, &QToolButton::clicked, this, [this] { btnSelecionarVariosClick(); });
}

void TFramePesquisaModeloMultiplos::btnSelecionarVariosClick() {
  abrirselecao(getSelecionados(), ffiltros, QString());
  configurarSelecaoMultipla();
  emit onSelect(btnSelecionarVarios);
}

QString TFramePesquisaModeloMultiplos::gettiposelecao() {
  return getSelecionadosCount() <= 1 ? QStringLiteral("U") : QStringLiteral("M");
}

void TFramePesquisaModeloMultiplos::setConfigFrame(const QString& labelTitulo, const QString& tabela,
                                                   const QString& campoCodigo, const QString& campoDescricao,
                                                   const rtl::Variant& codigoValor, const QString& formClass,
                                                   TTipoRetorno tipoRetorno, const QString& mask,
                                                   const QString& codValorUltimo) {
  TFramePesquisaModeloBase::setConfigFrame(labelTitulo, tabela, campoCodigo, campoDescricao, codigoValor,
                                           formClass, tipoRetorno, mask, codValorUltimo);
  if (!labelTitulo.trimmed().isEmpty()) Label1->setText(labelTitulo);
}

void TFramePesquisaModeloMultiplos::ativaDesativaControles(bool ativar) {
  TFramePesquisaModeloBase::ativaDesativaControles(ativar);
  Label1->setEnabled(ativar);
  btnSelecionarVarios->setEnabled(ativar);
}

void TFramePesquisaModeloMultiplos::clearFrame() {
  TFramePesquisaModeloBase::clearFrame();
  getSelecionados().clear();
  MudaImagemBotao();
}

QString TFramePesquisaModeloMultiplos::valorGravado() {
  return getStringSelecionados(QStringLiteral(";"));
}

void TFramePesquisaModeloMultiplos::restaurarValorGravado(const QString& salvo) {
  setSelecionados(salvo);
  configurarSelecaoMultipla();
}

void TFramePesquisaModeloMultiplos::configurarSelecaoMultipla() {
  const int n = getSelecionadosCount();
  const QSignalBlocker bloqueio(txtCodigo);
  if (n == 0) {
    txtCodigo->Clear();
    txtDescricao->clear();
    txtCodigo->setEnabled(true);
    btnPesquisar->setEnabled(true);
  } else if (n == 1) {
    const QString chave = getSelecionados().front();
    txtCodigo->SetText(chave);
    txtCodigo->setEnabled(true);
    btnPesquisar->setEnabled(true);
    if (localizar(chave)) {
      txtDescricao->setText(qrTabelaPesquisa->FieldByName(fCampoDescricao).AsString());
      setValor(chave, false);
    }
  } else {
    txtCodigo->setEnabled(false);
    txtCodigo->Clear();
    txtDescricao->setText(QString::number(n) + QStringLiteral(" registros selecionados"));
    btnPesquisar->setEnabled(false);
  }
  MudaImagemBotao();
}

void TFramePesquisaModeloMultiplos::MudaImagemBotao() {
  const bool varios = getSelecionadosCount() > 1;
  btnSelecionarVarios->setIcon(
      style()->standardIcon(varios ? QStyle::SP_FileDialogListView : QStyle::SP_FileDialogDetailedView));
  btnSelecionarVarios->setProperty("varios", varios);
}

TFramePesquisaModeloMultiplosCheck::TFramePesquisaModeloMultiplosCheck(QWidget* parent)
    : TFramePesquisaModeloMultiplos(parent) {
  chkHabilita = new QCheckBox(this);
  chkHabilita->setObjectName(QStringLiteral("chkHabilita"));
  findChild<QHBoxLayout*>(QStringLiteral("linha"))->insertWidget(0, chkHabilita);
  txtCodigo->setEnabled(false);
  btnSelecionarVarios->setEnabled(false);
  connect(chkHabilita, &QCheckBox::clicked, this, [this] { chkHabilitaClick(); });
}

void TFramePesquisaModeloMultiplosCheck::setConfigFrame(const QString& labelTitulo, const QString& tabela,
                                                        const QString& campoCodigo,
                                                        const QString& campoDescricao,
                                                        const rtl::Variant& codigoValor,
                                                        const QString& formClass, TTipoRetorno tipoRetorno,
                                                        const QString& mask, const QString& codValorUltimo) {
  TFramePesquisaModeloMultiplos::setConfigFrame(labelTitulo, tabela, campoCodigo, campoDescricao, codigoValor,
                                                formClass, tipoRetorno, mask, codValorUltimo);
  setEnableControls();
}

bool TFramePesquisaModeloMultiplosCheck::getHabilitado() {
  return (chkHabilita->isHidden() || chkHabilita->isChecked()) && getSelecionadosCount() < 2;
}

void TFramePesquisaModeloMultiplosCheck::setEnableControls() {
  const bool habilitado = getHabilitado();
  txtCodigo->setEnabled(habilitado);
  btnPesquisar->setEnabled(habilitado);
  btnSelecionarVarios->setEnabled(chkHabilita->isHidden() || chkHabilita->isChecked());
  MudaImagemBotao();
}

void TFramePesquisaModeloMultiplosCheck::chkHabilitaClick() {
  const bool habilitado = getHabilitado();
  setEnableControls();
  if (!habilitado) setValor(fCodigoValorHist, false);
  MudaImagemBotao();
}

void TFramePesquisaModeloMultiplosCheck::getValidacao(QStringList* erro, QStringList* advert,
                                                      const QString& mensInicial) {
  if (!chkHabilita->isChecked() || !txtDescricao->text().trimmed().isEmpty()) return;
  if (erro)
    erro->append(mensInicial + QStringLiteral(" : Valor deve ser informado"));
  else if (advert)
    advert->append(mensInicial + QStringLiteral(" : Valor não foi informado"));
}

}  // namespace kelpo::ui
