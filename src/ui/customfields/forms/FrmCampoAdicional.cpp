#include "ui/customfields/forms/FrmCampoAdicional.h"

#include "core/base/Contexto.h"
#include "core/base/Ganchos.h"
#include "core/db/uConnection.h"
#include "core/sync/SincronizacaoTabela.h"
#include "platform/db/MemDataSet.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/FormRegistry.h"
#include "ui/camposadicionais/forms/FrmCampoAdicional.h"
#include "ui/forms/FraDbNavigator.h"
#include "ui/pickers/forms/CampoAdicionalValor.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kelpo::ui {

namespace {

QLabel* rotulo(const QString& texto, bool obrigatorio, QWidget* pai) {
  auto* l = new QLabel(texto, pai);
  if (obrigatorio) l->setStyleSheet(QStringLiteral("color: red"));
  return l;
}

using TTipoValorCampo = camposadicionais::TDialogosCampoAdicional::TTipoValor;

TTypesAcept tipoDoValor(TTipoValorCampo tipo) {
  switch (tipo) {
    case TTipoValorCampo::Texto:
      return taText;
    case TTipoValorCampo::TextoLongo:
      return taMemo;
    case TTipoValorCampo::Data:
      return taDate;
    case TTipoValorCampo::Inteiro:
      return taInt;
    case TTipoValorCampo::Decimal:
      return taValor;
  }
  return taText;
}

}  // namespace

TFormCampoAdicional::TFormCampoAdicional(QWidget* parent) : TFormModelo(parent) {
  using widgets::makeControl;
  setObjectName(QStringLiteral("FormCampoAdicional"));
  SetCaption(QStringLiteral("Campo adicional"));
  auto* layout = new QVBoxLayout(client());
  GroupBox1 =
      makeControl<QGroupBox>(QStringLiteral("GroupBox1"), client(), QStringLiteral("Configuração do campo"));
  layout->addWidget(GroupBox1);
  auto* campos = new QFormLayout(GroupBox1);
  txtNome = makeControl<QLineEdit>(QStringLiteral("txtNome"), GroupBox1);
  txtNome->setMaxLength(core::TAMANHO_NOME_CAMPO_ADICIONAL);
  txtNome->installEventFilter(this);
  txtDescricao = makeControl<QLineEdit>(QStringLiteral("txtDescricao"), GroupBox1);
  txtDescricao->setMaxLength(50);
  cmbTipo = makeControl<QComboBox>(QStringLiteral("cmbTipo"), GroupBox1);
  for (const core::TTipoCampoAdicional& t : core::tiposCampoAdicional())
    cmbTipo->addItem(t.texto, QString(t.codigo));
  txtTamanho = makeControl<QSpinBox>(QStringLiteral("txtTamanho"), GroupBox1);
  txtTamanho->setRange(0, 999);
  txtDecimal = makeControl<QSpinBox>(QStringLiteral("txtDecimal"), GroupBox1);
  txtDecimal->setRange(0, 9);
  txtValorPadrao = makeControl<QLineEdit>(QStringLiteral("txtValorPadrao"), GroupBox1);
  txtValorPadrao->setMaxLength(25);
  txtValorPadrao->installEventFilter(this);
  campos->addRow(rotulo(QStringLiteral("Nome do campo"), true, GroupBox1), txtNome);
  campos->addRow(rotulo(QStringLiteral("Descrição do campo"), true, GroupBox1), txtDescricao);
  campos->addRow(rotulo(QStringLiteral("Tipo"), true, GroupBox1), cmbTipo);
  campos->addRow(rotulo(QStringLiteral("Tamanho"), false, GroupBox1), txtTamanho);
  campos->addRow(rotulo(QStringLiteral("Casas decimais"), false, GroupBox1), txtDecimal);
  campos->addRow(rotulo(QStringLiteral("Valor padrão"), false, GroupBox1), txtValorPadrao);

  tmpDataset = std::make_unique<db::MemDataSet>();
  tmpDataset->AddField(QStringLiteral("tabela"), rtl::Variant::Type::String, 30);
  tmpDataset->AddField(QStringLiteral("nome"), rtl::Variant::Type::String, 30);
  tmpDataset->CreateDataSet();
  DataSource1 = new widgets::DataSource(tmpDataset.get(), this);
  navegador = makeControl<TFrameDbNavigator>(QStringLiteral("navegador"), client());
  navegador->setDataSource(DataSource1);
  navegador->DisableUpdateFormCaption();
  navegador->AfterChange = [this] { mudaCampo(); };
  layout->addWidget(navegador);
  connect(cmbTipo, &QComboBox::currentIndexChanged, this, [this] { cmbTipoChange(); });
  btnCancelar->setText(QStringLiteral("&Fechar"));
}

TFormCampoAdicional::~TFormCampoAdicional() = default;

bool TFormCampoAdicional::criaAlteraCampo(const QString& tabela, const QString& campo, bool incluir) {
  std::unique_ptr<TFormCampoAdicional> form = widgets::Form::create<TFormCampoAdicional>(nullptr);
  form->preparar(tabela, campo, incluir);
  return form->ShowModal() == widgets::mrOk;
}

void TFormCampoAdicional::preparar(const QString& tabela, const QString& campo, bool incluir) {
  fTabela = tabela;
  fIncluir = incluir;
  fTabelaHistorica = core::tabelaHistoricaCampoAdicional(tabela);
  linhas_ = core::linhasCampoAdicional(tabela);
  tmpDataset->EmptyDataSet();
  for (const core::TLinhaCampoAdicional& l : linhas_) {
    tmpDataset->Append();
    tmpDataset->FieldByName(QStringLiteral("tabela")).SetAsString(l.tabela);
    tmpDataset->FieldByName(QStringLiteral("nome")).SetAsString(l.nome);
    tmpDataset->Post();
  }
  tmpDataset->First();
  if (incluir) {
    setValoresDefault();
    navegador->setEnable(false);
    return;
  }
  tmpDataset->Locate(QStringLiteral("nome"), rtl::Variant(campo.trimmed().toLower()), db::loCaseInsensitive);
  mudaCampo();
}

void TFormCampoAdicional::setValoresDefault() {
  txtNome->clear();
  txtDescricao->clear();
  txtValorPadrao->clear();
  txtTamanho->setMinimum(1);
  txtTamanho->setValue(50);
  txtDecimal->setMinimum(0);
  txtDecimal->setValue(0);
  txtDecimal->setEnabled(false);
  cmbTipo->setCurrentIndex(0);
  cmbTipoChange();
}

void TFormCampoAdicional::mudaCampo() {
  if (tmpDataset->RecordCount() == 0) return;
  setCampo(tmpDataset->FieldByName(QStringLiteral("nome")).AsString());
  cmbTipoChange();
  navegador->setEnable(true);
}

void TFormCampoAdicional::setCampo(const QString& nome) {
  for (const core::TLinhaCampoAdicional& l : linhas_) {
    if (l.nome.compare(nome, Qt::CaseInsensitive) != 0) continue;
    txtNome->setText(l.nome.toLower());
    txtDescricao->setText(l.descricao);
    const int indice = cmbTipo->findData(l.tipo.trimmed().toUpper());
    cmbTipo->setCurrentIndex(indice < 0 ? 0 : indice);
    txtTamanho->setMinimum(0);
    txtTamanho->setValue(l.tamanho);
    txtDecimal->setValue(l.precisao);
    txtValorPadrao->setText(l.valorDefault);
    break;
  }
  txtNome->setEnabled(false);
  cmbTipo->setEnabled(false);
}

QChar TFormCampoAdicional::tipoSelecionado() const {
  const QString codigo = cmbTipo->currentData().toString();
  return codigo.isEmpty() ? QChar() : codigo.at(0);
}

void TFormCampoAdicional::cmbTipoChange() {
  const core::THabilitacaoTipo h = core::habilitacaoTipo(tipoSelecionado());
  txtTamanho->setEnabled(h.tamanho);
  txtDecimal->setEnabled(h.decimal);
  txtValorPadrao->setEnabled(h.valorPadrao);
  if (h.tamanho) {
    txtTamanho->setMinimum(1);
    txtTamanho->setMaximum(h.tamanhoMaximo);
  }
}

bool TFormCampoAdicional::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && (watched == txtNome || watched == txtValorPadrao)) {
    auto* k = static_cast<QKeyEvent*>(event);
    const QChar tecla =
        k->key() == Qt::Key_Backspace ? QChar(8) : (k->text().isEmpty() ? QChar() : k->text().at(0));
    if (!tecla.isNull() && tecla.isPrint() || tecla == QChar(8)) {
      const bool aceita = watched == txtNome
                              ? core::aceitaTeclaNome(txtNome->text(), tecla)
                              : core::aceitaTeclaValorPadrao(tipoSelecionado(), txtDecimal->value(),
                                                             txtValorPadrao->text(), tecla);
      if (!aceita) return true;
    }
  }
  return TFormModelo::eventFilter(watched, event);
}

core::TCampoAdicionalEditado TFormCampoAdicional::editado() const {
  return {txtNome->text(),     txtDescricao->text(), tipoSelecionado(),
          txtTamanho->value(), txtDecimal->value(),  txtValorPadrao->text()};
}

void TFormCampoAdicional::btnSalvarClick() {
  TFormModelo::btnSalvarClick();
  const core::TCampoAdicionalEditado campo = editado();
  const core::TLinhaCampoAdicional* armazenado = nullptr;
  for (const core::TLinhaCampoAdicional& l : linhas_)
    if (!fIncluir && l.tabela.compare(fTabela, Qt::CaseInsensitive) == 0 &&
        l.nome.compare(campo.nome.trimmed(), Qt::CaseInsensitive) == 0)
      armazenado = &l;
  const core::TOcorrencias o = core::validarCampoAdicional(campo, fIncluir, fTabela, linhas_, armazenado);
  if (o.foundOcorrencias() && !core::mostrarOcorrencias(&o.getErros(), &o.getAdvertencias(), nullptr)) return;

  const core::TResultadoSalvarCampo r = core::salvarCampoAdicional(
      fTabela, campo, fIncluir, [](const core::TDatabase& dicionario, const QString& tabela) {
        return core::sincronizarTabela(core::getConnection(), dicionario, tabela);
      });
  switch (r.situacao) {
    case core::TSituacaoSalvar::desistiu:
      return;
    case core::TSituacaoSalvar::erro:
      core::mostrarMensagem(r.mensagem, QStringLiteral("Atenção"));
      SetModalResult(widgets::mrCancel);
      return;
    case core::TSituacaoSalvar::salvo:
      if (!r.advertencias.isEmpty()) {
        core::TListaOcorrencias avisos;
        for (const QString& a : r.advertencias) avisos << core::TMensagemOcorrencia{a, {}};
        core::mostrarOcorrencias(nullptr, &avisos, nullptr, {}, true);
      }
      SetModalResult(widgets::mrOk);
      return;
  }
}

void registrarFormCampoAdicional() {
  widgets::RegisterFormClass<TFormCampoAdicional>(QStringLiteral("TFormCampoAdicional"));
}

void instalarEditorCampoAdicional() {
  registrarFormCampoAdicional();
  const auto atuais = core::ganchos().obter<camposadicionais::TDialogosCampoAdicional>();
  camposadicionais::TDialogosCampoAdicional dialogos =
      atuais ? *atuais : camposadicionais::TDialogosCampoAdicional{};
  dialogos.criaAlteraCampo = [](const QString& tabela, const QString& campo) {
    TFormCampoAdicional::criaAlteraCampo(tabela, campo, campo.isEmpty());
  };
  dialogos.informaValor = [](TTipoValorCampo tipo, const QString& titulo, const core::IField& campo,
                             QString& valor) {
    QString resposta;
    if (!informaValor(tipoDoValor(tipo), valor, resposta, {}, tipo == TTipoValorCampo::Data, titulo, &campo))
      return false;
    valor = resposta;
    return true;
  };
  core::ganchos().instalar(std::move(dialogos));
}

}  // namespace kelpo::ui
