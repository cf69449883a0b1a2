#include "ui/pickers/forms/FrameTipoPessoaSel.h"

#include "core/base/ApiUtil.h"
#include "core/db/uConnection.h"

#include <QCheckBox>
#include <QListWidget>
#include <QVBoxLayout>

namespace kelpo::ui {

namespace {

struct TItemCheck {
  const char* sigla;
  QString descricao;
  TPessoa tipo;
};

const TItemCheck& item(TPessoa tipo) {
  static const TItemCheck itens[] = {{"F", QStringLiteral("Funcionário"), tpFuncionarios},
                                     {"E", QStringLiteral("Estagiário"), tpEstagiarios},
                                     {"D", QStringLiteral("Diretor"), tpDiretores},
                                     {"A", QStringLiteral("Autônomo"), tpAutonomos},
                                     {"S", QStringLiteral("Servidor"), tpEstatutarios},
                                     {"T", QStringLiteral("Aposentado"), tpAposentados},
                                     {"P", QStringLiteral("Pensionista"), tpPensionistas},
                                     {"R", QStringLiteral("Terceiros"), tpTerceiros},
                                     {"C", QStringLiteral("Aguard Adm"), tpCandidatos}};
  return itens[tipo];
}

// The order of the letters read back.
const TPessoa kOrdemSiglas[] = {tpFuncionarios, tpEstagiarios,  tpDiretores, tpAutonomos, tpEstatutarios,
                                tpAposentados,  tpPensionistas, tpTerceiros, tpCandidatos};

}  // namespace

TFrameTipoPessoaSel::TFrameTipoPessoaSel(QWidget* parent) : QFrame(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  chkListTipoColab = new QListWidget(this);
  chkListTipoColab->setObjectName(QStringLiteral("chkListTipoColab"));
  chkListTipoColab->setFrameShape(QFrame::NoFrame);
  chkSelecionarTodos = new QCheckBox(QStringLiteral("Marcar todos"), this);
  chkSelecionarTodos->setObjectName(QStringLiteral("chkSelecionarTodos"));
  layout->addWidget(chkListTipoColab, 1);
  layout->addWidget(chkSelecionarTodos);
  connect(chkSelecionarTodos, &QCheckBox::clicked, this, [this] { chkSelecionarTodosClick(); });
  connect(chkListTipoColab, &QListWidget::itemChanged, this, [this](QListWidgetItem* i) {
    if (atualizando_) return;
    fTipoColaboradorClicado = TPessoa(i->data(Qt::UserRole).toInt());
    fUltimoClicadoMarcado = i->checkState() == Qt::Checked;
    verificarMarcados();
  });
  fRegimePublico = !core::checarRegimeEmpresaPrivada(core::getConnection());
  setPessoas(kPessoasPadrao);
}

void TFrameTipoPessoaSel::setPessoas(TPessoas pPessoas) {
  atualizando_ = true;
  chkListTipoColab->clear();
  fPessoas = pPessoas;
  const std::vector<TPessoa> ordem =
      fRegimePublico ? std::vector<TPessoa>{tpFuncionarios, tpEstatutarios, tpEstagiarios, tpAutonomos,
                                            tpAposentados,  tpPensionistas, tpTerceiros,   tpCandidatos}
                     : std::vector<TPessoa>{tpFuncionarios, tpEstagiarios, tpDiretores,
                                            tpAutonomos,    tpTerceiros,   tpCandidatos};
  for (TPessoa t : ordem) {
    if (!(pPessoas & pessoaBit(t))) continue;
    auto* i = new QListWidgetItem(item(t).descricao, chkListTipoColab);
    i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
    i->setCheckState(Qt::Unchecked);
    i->setData(Qt::UserRole, int(t));
  }
  atualizando_ = false;
  chkSelecionarTodos->setChecked(true);
  chkSelecionarTodosClick();
  const bool varios = chkListTipoColab->count() > 1;
  chkListTipoColab->setEnabled(varios);
  chkSelecionarTodos->setEnabled(varios);
}

TPessoa TFrameTipoPessoaSel::tipoDoItem(int linha) const {
  return TPessoa(chkListTipoColab->item(linha)->data(Qt::UserRole).toInt());
}

void TFrameTipoPessoaSel::chkSelecionarTodosClick() {
  if (fAlterarStatus || chkSelecionarTodos->isChecked()) {
    atualizando_ = true;
    const Qt::CheckState estado = chkSelecionarTodos->isChecked() ? Qt::Checked : Qt::Unchecked;
    for (int i = 0; i < chkListTipoColab->count(); ++i) chkListTipoColab->item(i)->setCheckState(estado);
    atualizando_ = false;
  }
  fAlterarStatus = true;
  fTodosSelecionados = chkSelecionarTodos->isChecked();
  emit OnModificaCheck();
}

void TFrameTipoPessoaSel::verificarMarcados() {
  const bool todos = chkListTipoColab->count() > 0 && getQtdSelecionado() == chkListTipoColab->count();
  if (todos != chkSelecionarTodos->isChecked()) {
    // Unchecking the box this way leaves the other items alone.
    fAlterarStatus = false;
    chkSelecionarTodos->setChecked(todos);
    chkSelecionarTodosClick();
  }
  emit OnModificaCheck();
}

bool TFrameTipoPessoaSel::verificarTiposSelecionados() {
  fTiposSelecionados = 0;
  for (int i = 0; i < chkListTipoColab->count(); ++i)
    if (chkListTipoColab->item(i)->checkState() == Qt::Checked)
      fTiposSelecionados |= pessoaBit(tipoDoItem(i));
  return fTiposSelecionados != 0;
}

QString TFrameTipoPessoaSel::getSelecionados(const QString& separador) const {
  TPessoas marcados = 0;
  for (int i = 0; i < chkListTipoColab->count(); ++i)
    if (chkListTipoColab->item(i)->checkState() == Qt::Checked) marcados |= pessoaBit(tipoDoItem(i));
  QStringList siglas;
  for (TPessoa t : kOrdemSiglas)
    if (marcados & pessoaBit(t)) siglas << QString::fromLatin1(item(t).sigla);
  return siglas.join(separador).trimmed();
}

QString TFrameTipoPessoaSel::selecionadosToString() const {
  QStringList siglas = getSelecionados(QStringLiteral(";")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
  for (QString& s : siglas) s = QLatin1Char('\'') + s + QLatin1Char('\'');
  return siglas.join(QStringLiteral(", "));
}

bool TFrameTipoPessoaSel::tipoSelecionado(TPessoa tipoPessoa) {
  verificarTiposSelecionados();
  return fTiposSelecionados & pessoaBit(tipoPessoa);
}

int TFrameTipoPessoaSel::getQtdSelecionado() const {
  int n = 0;
  for (int i = 0; i < chkListTipoColab->count(); ++i)
    n += chkListTipoColab->item(i)->checkState() == Qt::Checked;
  return n;
}

int TFrameTipoPessoaSel::getQtdLoaded() const {
  return chkListTipoColab->count();
}

void TFrameTipoPessoaSel::selecionarTipos(TPessoas tiposPessoa) {
  if (fTodosSelecionados) marcarTodos(false);
  atualizando_ = true;
  for (int i = 0; i < chkListTipoColab->count(); ++i)
    if (chkListTipoColab->item(i)->checkState() != Qt::Checked && (tiposPessoa & pessoaBit(tipoDoItem(i))))
      chkListTipoColab->item(i)->setCheckState(Qt::Checked);
  atualizando_ = false;
  verificarMarcados();
}

void TFrameTipoPessoaSel::DesmarcarCheckBox(TPessoas tiposPessoa) {
  atualizando_ = true;
  for (int i = 0; i < chkListTipoColab->count(); ++i)
    if (chkListTipoColab->item(i)->checkState() == Qt::Checked && (tiposPessoa & pessoaBit(tipoDoItem(i))))
      chkListTipoColab->item(i)->setCheckState(Qt::Unchecked);
  atualizando_ = false;
  verificarMarcados();
}

void TFrameTipoPessoaSel::marcarTodos(bool marcar) {
  chkSelecionarTodos->setChecked(marcar);
  fAlterarStatus = true;
  chkSelecionarTodosClick();
}

void TFrameTipoPessoaSel::setEnable(bool enable) {
  chkListTipoColab->setEnabled(enable);
  chkSelecionarTodos->setEnabled(enable);
  setEnabled(enable);
}

}  // namespace kelpo::ui
