#include "ui/camposadicionais/forms/FrmCampoAdicional.h"

#include "core/base/Ganchos.h"
#include "core/dictionary/Database.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/dictionary/Tabela.h"
#include "core/schema/customfields/EdicaoCampoAdicional.h"
#include "platform/db/Field.h"
#include "platform/rtl/StrConvert.h"
#include "platform/widgets/DBGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelpo::ui::camposadicionais {
namespace {

using TTipoValor = TDialogosCampoAdicional::TTipoValor;

QString textoDoTipo(core::TTipo tipo) {
  switch (tipo) {
    case core::tcVarchar:
      return QStringLiteral("Caracter");
    case core::tcText:
    case core::tcLongText:
      return QStringLiteral("Texto");
    case core::tcInt:
      return QStringLiteral("Numérico");
    case core::tcDecimal:
      return QStringLiteral("Numérico com decimal");
    case core::tcDate:
      return QStringLiteral("Data");
    default:
      return {};
  }
}

}  // namespace

TFrmCampoAdicional::TFrmCampoAdicional(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("FrmCampoAdicional"));
  grupo_ = new QGroupBox(QStringLiteral("Campos adicionais"), this);
  grdCampos_ = new widgets::DBGrid(grupo_);
  grdCampos_->setObjectName(QStringLiteral("grdCampos"));
  grdCampos_->SetReadOnly(true);
  grdCampos_->setSelectionBehavior(QAbstractItemView::SelectRows);
  btnIncluir_ = new QPushButton(QStringLiteral("&Incluir"), grupo_);
  btnAlterar_ = new QPushButton(QStringLiteral("&Alterar"), grupo_);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(btnIncluir_);
  botoes->addWidget(btnAlterar_);
  auto* dentro = new QVBoxLayout(grupo_);
  dentro->addWidget(grdCampos_);
  dentro->addLayout(botoes);
  auto* fora = new QVBoxLayout(this);
  fora->addWidget(grupo_);
  setProperty("helpTopic", QStringLiteral("manual_usuario:cad:cad_configuracoes"));

  tmpDataset_.AddField(QStringLiteral("nome"), rtl::Variant::Type::String, 30);
  tmpDataset_.AddField(QStringLiteral("descricao"), rtl::Variant::Type::String, 50);
  tmpDataset_.AddField(QStringLiteral("tipo"), rtl::Variant::Type::String, 30);
  tmpDataset_.AddField(QStringLiteral("valor"), rtl::Variant::Type::String, 1000);
  dsCampos_.SetDataSet(&tmpDataset_);
  grdCampos_->SetDataSource(&dsCampos_);
  grdCampos_->SetColumns({widgets::GridColumn(QStringLiteral("descricao"), QStringLiteral("Descrição")),
                          widgets::GridColumn(QStringLiteral("valor"), QStringLiteral("Valor"))});

  connect(btnIncluir_, &QPushButton::clicked, this, [this] { btnIncluirCampoClick(); });
  connect(btnAlterar_, &QPushButton::clicked, this, [this] { btnAlterarCampoClick(); });
  connect(grdCampos_, &QAbstractItemView::doubleClicked, this, [this] { grdCamposDblClick(); });
  connect(&dsCampos_, &widgets::DataSource::dataChange, this, [this] { DataSource1DataChange(); });
}

const core::TTabela* TFrmCampoAdicional::tabela() const {
  const auto dicionario = core::dicionarioPublicado();
  return dicionario ? dicionario->getTabela(fTabela) : nullptr;
}

void TFrmCampoAdicional::configuraFrame(const QString& tabela, widgets::DataSource* dataSource,
                                        bool mudaValor) {
  fTabela = tabela;
  fDatasourceValores = dataSource;
  fMudaValor = mudaValor;
  btnIncluir_->setVisible(!mudaValor);
  btnAlterar_->setVisible(!mudaValor);
  // In value mode only the value column looks editable.
  grdCampos_->SetCellColorHook([this](int, int coluna, QColor& fundo, QColor&) {
    if (fMudaValor && coluna != 1) fundo = palette().color(QPalette::Button);
  });
}

void TFrmCampoAdicional::preencheCampos() {
  tmpDataset_.Close();
  tmpDataset_.CreateDataSet();
  const core::TTabela* t = tabela();
  db::DataSet* registro = fDatasourceValores ? fDatasourceValores->DataSet() : nullptr;
  if (t) {
    for (const core::TCampo* campo : t->getCamposAdicionais()) {
      const QString nome = campo->getNome(true);
      QString valor;
      if (registro && registro->Active()) {
        if (const db::Field* f = registro->FindField(nome)) valor = f->AsString();
        if (valor.isEmpty()) valor = campo->getDefault().replace(QLatin1Char('.'), QLatin1Char(','));
      }
      tmpDataset_.Append();
      tmpDataset_.FieldByName(QStringLiteral("nome")).SetValue(nome);
      tmpDataset_.FieldByName(QStringLiteral("descricao")).SetValue(campo->getDescricao());
      tmpDataset_.FieldByName(QStringLiteral("tipo")).SetValue(textoDoTipo(campo->getTipo()));
      tmpDataset_.FieldByName(QStringLiteral("valor")).SetValue(valor);
      tmpDataset_.Post();
    }
  }
  tmpDataset_.First();
  DataSource1DataChange();
}

void TFrmCampoAdicional::btnIncluirCampoClick() {
  const auto dialogos = core::ganchos().obter<TDialogosCampoAdicional>();
  if (dialogos && dialogos->criaAlteraCampo) dialogos->criaAlteraCampo(fTabela, {});
}

void TFrmCampoAdicional::btnAlterarCampoClick() {
  const auto dialogos = core::ganchos().obter<TDialogosCampoAdicional>();
  if (!dialogos || !dialogos->criaAlteraCampo || tmpDataset_.IsEmpty()) return;
  dialogos->criaAlteraCampo(fTabela, tmpDataset_.FieldByName(QStringLiteral("nome")).AsString());
}

void TFrmCampoAdicional::excluirCampoAdicional() {
  if (tmpDataset_.IsEmpty()) return;
  core::retirarCampoAdicionalDoDicionario(fTabela,
                                          tmpDataset_.FieldByName(QStringLiteral("nome")).AsString());
  preencheCampos();
}

void TFrmCampoAdicional::btnAlterarValorClick() {
  const auto dialogos = core::ganchos().obter<TDialogosCampoAdicional>();
  const core::TTabela* t = tabela();
  db::DataSet* registro = fDatasourceValores ? fDatasourceValores->DataSet() : nullptr;
  if (!dialogos || !dialogos->informaValor || !t || !registro || tmpDataset_.IsEmpty()) return;
  const QString nome = tmpDataset_.FieldByName(QStringLiteral("nome")).AsString();
  const core::TCampo* campo = t->getCampoAdicional(nome);
  db::Field* coluna = registro->FindField(nome);
  if (!campo || !coluna) return;
  TTipoValor tipo;
  switch (campo->getTipo()) {
    case core::tcChar:
    case core::tcVarchar:
      tipo = TTipoValor::Texto;
      break;
    case core::tcText:
    case core::tcLongText:
      tipo = TTipoValor::TextoLongo;
      break;
    case core::tcDate:
      tipo = TTipoValor::Data;
      break;
    case core::tcInt:
      tipo = TTipoValor::Inteiro;
      break;
    case core::tcDecimal:
      tipo = TTipoValor::Decimal;
      break;
    default:
      return;
  }
  QString valor = tmpDataset_.FieldByName(QStringLiteral("valor")).AsString();
  if (!dialogos->informaValor(tipo, campo->getDescricao(), *campo, valor)) return;
  // The record is written, not posted: saving the register saves the values.
  switch (tipo) {
    case TTipoValor::Texto:
    case TTipoValor::TextoLongo:
      coluna->SetValue(valor);
      break;
    case TTipoValor::Data:
      if (valor.trimmed().isEmpty())
        coluna->Clear();
      else
        coluna->SetValue(rtl::DateOf(rtl::StrToDate(valor.trimmed())));
      break;
    case TTipoValor::Inteiro:
      coluna->SetValue(rtl::StrToInt(valor.trimmed()));
      break;
    case TTipoValor::Decimal:
      coluna->SetValue(rtl::StrToCurr(valor.trimmed()));
      break;
  }
  tmpDataset_.Edit();
  QString mostrado = valor;
  mostrado.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
  tmpDataset_.FieldByName(QStringLiteral("valor")).SetValue(mostrado);
  tmpDataset_.Post();
}

void TFrmCampoAdicional::grdCamposDblClick() {
  db::DataSet* registro = fDatasourceValores ? fDatasourceValores->DataSet() : nullptr;
  if (fMudaValor) {
    const bool editando = registro && registro->Active() &&
                          (registro->State() == db::dsEdit || registro->State() == db::dsInsert);
    if (!tmpDataset_.IsEmpty() && editando) btnAlterarValorClick();
    return;
  }
  if (btnAlterar_->isVisible() && btnAlterar_->isEnabled()) btnAlterarCampoClick();
}

void TFrmCampoAdicional::DataSource1DataChange() {
  btnAlterar_->setEnabled(btnAlterar_->isEnabled() && tmpDataset_.Active() && !tmpDataset_.IsEmpty());
}

}  // namespace kelpo::ui::camposadicionais
