#include "ui/forms/IgnorarFiltroUsuario.h"

#include "core/base/Contexto.h"
#include "core/base/Ganchos.h"
#include "core/db/uConnection.h"
#include "core/util/Variavel.h"
#include "platform/db/Connection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace kelpo::ui {

namespace {

const QString kChk = QStringLiteral("chkCaixaDialogo");

int idUsuario() {
  const core::IUsuarioLogado* u = core::contextoAtual().usuario;
  return u ? u->id() : 0;
}

}  // namespace

TFormMensagemIgnorarFiltroPainel::TFormMensagemIgnorarFiltroPainel(const QString& tela, QWidget* parent)
    : TFormModelo(parent), tela_(tela) {
  setObjectName(QStringLiteral("FormMensagemIgnorarFiltroPainel"));
  SetCaption(QStringLiteral("Aviso"));
  ControleAcesso1->ControlaAcesso = false;
  auto* l = new QVBoxLayout(client());
  const core::IUsuarioLogado* u = core::contextoAtual().usuario;
  lblUsuario = widgets::makeControl<QLabel>(
      QStringLiteral("lblUsuario"), client(),
      QStringLiteral("Caro(a) usuário(a)") + (u ? QStringLiteral(" ") + u->login() : QString()) + u',');
  auto* texto = new QLabel(
      QStringLiteral(
          "Existe um filtro de empresa/departamento definido para seu grupo de usuário, e este processo "
          "requer que todos os dados estejam visíveis pelo programa. Para continuar o programa desativará "
          "momentaneamente este(s) filtro(s)."),
      client());
  texto->setWordWrap(true);
  chkCaixaDialogo =
      widgets::makeControl<QCheckBox>(kChk, client(), QStringLiteral("Não exibir esta mensagem novamente."));
  l->addWidget(lblUsuario);
  l->addWidget(texto);
  l->addWidget(chkCaixaDialogo);
  btnSalvar->hide();
  btnCancelar->setText(QStringLiteral("&Ok"));
  resize(420, 180);
}

bool TFormMensagemIgnorarFiltroPainel::naoExibir() const {
  core::TVariavelRotina v(tela_, idUsuario());
  return v.Ler(kChk) == QLatin1String("1");
}

void TFormMensagemIgnorarFiltroPainel::btnCancelarClick() {
  // Only "&Ok" keeps the choice; the close box does not.
  core::TVariavelRotina v(tela_, idUsuario());
  v.Salvar(kChk, chkCaixaDialogo->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  TFormModelo::btnCancelarClick();
}

void mostraMensagemIgnorarFiltroPainel(const QString& tela) {
  auto aviso = widgets::Form::create<TFormMensagemIgnorarFiltroPainel>(tela);
  if (!aviso->naoExibir()) aviso->ShowModal();
}

TIgnorarFiltroUsuario::TIgnorarFiltroUsuario(QWidget* f) : formulario(f) {
  if (core::IUsuarioLogado* u = core::contextoAtual().usuario) u->setIgnorarFiltroPainel(true);
  qtdHierarquias =
      int(core::getConnection().Query(QStringLiteral("select codigo from hierarquias")).rows.size());
}

TIgnorarFiltroUsuario::~TIgnorarFiltroUsuario() {
  if (core::IUsuarioLogado* u = core::contextoAtual().usuario) u->setIgnorarFiltroPainel(false);
  if (nIndexComboEmpresaPainel < 0) return;
  if (combo_) {
    if (combo_->count() == 1)
      combo_->setEnabled(true);
    else
      combo_->setCurrentIndex(nIndexComboEmpresaPainel);
  }
  if (filial_) filial_->setChecked(lCheckFilialPainel);
}

void TIgnorarFiltroUsuario::configuraFiltroPainelUsuario() {
  const auto painel = core::ganchos().obter<TPainelEmpresas>();
  QComboBox* combo = painel && painel->getComboboxHierarquia ? painel->getComboboxHierarquia() : nullptr;
  QCheckBox* filial = painel && painel->getCheckBoxFilial ? painel->getCheckBoxFilial() : nullptr;
  const QString selecionada = combo ? combo->currentData().toString() : QString();
  if (nIndexComboEmpresaPainel >= 0 || qtdHierarquias <= 1) return;
  const bool restringe = (combo && combo->count() != qtdHierarquias + 1) || !selecionada.isEmpty();
  if (!restringe) return;
  mostraMensagemIgnorarFiltroPainel(formulario ? formulario->objectName() : QString());
  combo_ = combo;
  filial_ = filial;
  nIndexComboEmpresaPainel = combo ? std::max(combo->currentIndex(), 0) : 0;
  lCheckFilialPainel = filial && filial->isEnabled() && filial->isChecked();
  if (combo) {
    if (combo->count() == 1)
      combo->setEnabled(false);
    else
      combo->setCurrentIndex(0);
  }
  if (filial) filial->setChecked(false);
}

}  // namespace kelpo::ui
