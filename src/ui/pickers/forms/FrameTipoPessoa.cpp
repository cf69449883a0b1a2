#include "ui/pickers/forms/FrameTipoPessoa.h"

#include "core/base/ApiUtil.h"
#include "core/base/Contexto.h"
#include "core/db/QueryBuilder.h"
#include "core/db/uConnection.h"
#include "platform/db/Query.h"
#include "platform/rtl/EditMask.h"
#include "platform/rtl/Exception.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/FormRegistry.h"
#include "ui/forms/FrmModeloLista.h"
#include "ui/forms/Mensagens.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QToolButton>

namespace kelpo::ui {

namespace {

// Puts the logged user's restriction suspension back as it was: a lookup
// runs under the restrictions, and a processing screen that holds a
// suspension keeps it afterwards.
class RestricoesAtivas {
 public:
  RestricoesAtivas() : usuario_(core::contextoAtual().usuario) {
    if (usuario_) {
      anterior_ = usuario_->getIgnorarFiltroPainel();
      usuario_->setIgnorarFiltroPainel(false);
    }
  }
  ~RestricoesAtivas() {
    if (usuario_) usuario_->setIgnorarFiltroPainel(anterior_);
  }

 private:
  core::IUsuarioLogado* usuario_;
  bool anterior_ = false;
};

const TPessoa kOrdemPrivada[] = {tpFuncionarios, tpEstagiarios, tpDiretores,
                                 tpAutonomos,    tpCandidatos,  tpTerceiros};
const TPessoa kOrdemPublica[] = {tpFuncionarios, tpEstatutarios, tpEstagiarios, tpAutonomos,
                                 tpAposentados,  tpPensionistas, tpCandidatos,  tpTerceiros};

}  // namespace

TFrameTipoPessoa::TFrameTipoPessoa(QWidget* parent) : QFrame(parent) {
  setMinimumWidth(300);
  auto* grade = new QGridLayout(this);
  grade->setContentsMargins(0, 0, 0, 0);
  grade->setHorizontalSpacing(6);
  grade->setVerticalSpacing(0);
  auto rotulo = [this](const char* nome, const QString& texto) {
    auto* l = new QLabel(texto, this);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
  };
  lblID = rotulo("lblID", QStringLiteral("ID"));
  txtID = new QLineEdit(this);
  txtID->setObjectName(QStringLiteral("txtID"));
  txtID->setAlignment(Qt::AlignRight);
  txtID->setMaxLength(9);
  lblVinculo = rotulo("lblVinculo", QStringLiteral("Colaborador"));
  cmbVinculo = new QComboBox(this);
  cmbVinculo->setObjectName(QStringLiteral("cmbVinculo"));
  lblMatricula = rotulo("lblMatricula", QStringLiteral("Matrícula"));
  txtMatricula = new QLineEdit(this);
  txtMatricula->setObjectName(QStringLiteral("txtMatricula"));
  txtMatricula->setMaxLength(6);
  btnFindRegistro = new QToolButton(this);
  btnFindRegistro->setObjectName(QStringLiteral("btnFindRegistro"));
  btnFindRegistro->setAutoRaise(true);
  btnFindRegistro->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  Label4 = rotulo("Label4", QStringLiteral("Nome"));
  txtNome = new QLineEdit(this);
  txtNome->setObjectName(QStringLiteral("txtNome"));
  txtNome->setEnabled(false);
  grade->addWidget(lblID, 0, 0);
  grade->addWidget(txtID, 1, 0);
  grade->addWidget(lblVinculo, 0, 1);
  grade->addWidget(cmbVinculo, 1, 1);
  grade->addWidget(lblMatricula, 0, 2, 1, 2);
  grade->addWidget(txtMatricula, 1, 2);
  grade->addWidget(btnFindRegistro, 1, 3);
  grade->addWidget(Label4, 0, 4);
  grade->addWidget(txtNome, 1, 4);
  grade->setColumnStretch(4, 1);
  setObrigatorio(true);

  for (QLineEdit* e : {txtID, txtMatricula}) e->installEventFilter(this);
  connect(cmbVinculo, &QComboBox::currentIndexChanged, this, [this] { limparDados(); });
  connect(btnFindRegistro, &QToolButton::clicked, this, [this] { btnFindRegistroClick(); });

  const struct {
    TPessoa tipo;
    const char* sigla;
    QString desc;
    const char* classe;
    int icone;
  } relacoes[] = {
      {tpFuncionarios, "F", QStringLiteral("Funcionário"), "TFormFuncionarioLista", 0},
      {tpEstagiarios, "E", QStringLiteral("Estagiário"), "TFormEstagiarioLista", 4},
      {tpDiretores, "D", QStringLiteral("Diretor"), "TFormSocioDiretorLista", 1},
      {tpAutonomos, "A", QStringLiteral("Autônomo"), "TFormAutonomoLista", 2},
      {tpEstatutarios, "S", QStringLiteral("Servidor"), "TFormEstatutarioLista", 5},
      {tpAposentados, "T", QStringLiteral("Aposentado"), "TFormServidorAposentadoLista", 3},
      {tpPensionistas, "P", QStringLiteral("Pensionista"), "TFormPensionistaLista", 7},
      {tpTerceiros, "R", QStringLiteral("Terceiros"), "TFormTerceirosLista", 6},
      {tpCandidatos, "C", QStringLiteral("Aguard Adm"), "TFormCandidatosLista", 10},
  };
  for (const auto& r : relacoes) {
    TRelacao& rel = fRelacoes[r.tipo];
    rel.tipoPessoa = r.tipo;
    rel.sigla = QString::fromLatin1(r.sigla);
    rel.descTipo = r.desc;
    rel.nomeClasse = QString::fromLatin1(r.classe);
    rel.imagemIndex = r.icone;
    if (!widgets::FormClassRegistered(rel.nomeClasse))
      throw rtl::Exception(QStringLiteral("Classe \"%1\" inexistente.").arg(rel.descTipo));
  }
  fRegimePublico = !core::checarRegimeEmpresaPrivada(core::getConnection());
  setPessoas(kPessoasPadrao);
}

TFrameTipoPessoa::~TFrameTipoPessoa() {
  if (fConexaoDados) disconnect(fConexaoDados);
}

void TFrameTipoPessoa::setPessoas(TPessoas pPessoas) {
  fPessoas = pPessoas;
  const QSignalBlocker bloqueio(cmbVinculo);
  cmbVinculo->clear();
  for (TRelacao& r : fRelacoes) r.comboItem = -1;
  auto incluir = [&](TPessoa tipo) {
    if (!(pPessoas & pessoaBit(tipo))) return;
    TRelacao& r = fRelacoes[tipo];
    r.comboItem = cmbVinculo->count();
    cmbVinculo->addItem(r.descTipo);
  };
  if (fRegimePublico)
    for (TPessoa t : kOrdemPublica) incluir(t);
  else
    for (TPessoa t : kOrdemPrivada) incluir(t);
  if (cmbVinculo->count() > 0 && cmbVinculo->currentIndex() < 0) cmbVinculo->setCurrentIndex(0);
  selecionarSigla(fRegimePublico ? QStringLiteral("S") : QStringLiteral("F"));
}

void TFrameTipoPessoa::selecionarSigla(const QString& sigla) {
  for (const TRelacao& r : fRelacoes)
    if (r.comboItem >= 0 && r.sigla == sigla) {
      cmbVinculo->setCurrentIndex(r.comboItem);
      return;
    }
}

void TFrameTipoPessoa::setTipoPessoaPadrao(const QString& siglaTipoPessoa) {
  selecionarSigla(siglaTipoPessoa);
}

const TRelacao* TFrameTipoPessoa::getRelacaoSelecionada() const {
  for (const TRelacao& r : fRelacoes)
    if (r.comboItem >= 0 && r.comboItem == cmbVinculo->currentIndex()) return &r;
  return nullptr;
}

QString TFrameTipoPessoa::getSiglaTipoPessoa() const {
  const TRelacao* r = getRelacaoSelecionada();
  return r ? r->sigla : QString();
}

QString TFrameTipoPessoa::getDescTipoPessoa() const {
  const TRelacao* r = getRelacaoSelecionada();
  return r ? r->descTipo : QString();
}

void TFrameTipoPessoa::setEditable(bool pEditable) {
  fEditable = pEditable;
  for (QWidget* w : {static_cast<QWidget*>(txtID), static_cast<QWidget*>(cmbVinculo),
                     static_cast<QWidget*>(txtMatricula), static_cast<QWidget*>(btnFindRegistro)})
    w->setEnabled(pEditable);
  setEnabled(pEditable);
}

void TFrameTipoPessoa::setObrigatorio(bool valor) {
  const QString cor = valor ? QStringLiteral("color: red") : QStringLiteral("color: black");
  lblID->setStyleSheet(cor);
  lblMatricula->setStyleSheet(cor);
}

bool TFrameTipoPessoa::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtID || watched == txtMatricula) {
    if (event->type() == QEvent::KeyPress) {
      const QString t = static_cast<QKeyEvent*>(event)->text();
      if (t.size() == 1 && t.at(0).isDigit())
        alterouMatricula = true;
      else if (t.size() == 1 && t.at(0).unicode() > 32)
        return true;
    } else if (event->type() == QEvent::FocusIn && watched == txtMatricula) {
      matriculaAnterior = txtMatricula->text();
    } else if (event->type() == QEvent::FocusOut) {
      watched == txtID ? txtIDExit() : txtMatriculaExit();
    }
  }
  return QFrame::eventFilter(watched, event);
}

void TFrameTipoPessoa::txtIDExit() {
  bool ok = false;
  int valor = txtID->text().trimmed().toInt(&ok);
  if (!ok) valor = 0;
  if (valor == fIdPessoa) return;
  const bool tinhaTexto = !txtID->text().isEmpty();
  setIdPessoa(valor, true);
  if (fIdPessoa != 0) {
    txtNome->nextInFocusChain()->setFocus();
  } else if (tinhaTexto) {
    msgErro(QStringLiteral("ID inválido."), QStringLiteral("Informação inválida"));
    txtID->setFocus();
  }
}

void TFrameTipoPessoa::txtMatriculaExit() {
  if (txtMatricula->text() != matriculaAnterior) alterouMatricula = true;
  bool ok = false;
  const qlonglong numero = txtMatricula->text().trimmed().toLongLong(&ok);
  if (ok && numero > 0) txtMatricula->setText(QStringLiteral("%1").arg(numero, 6, 10, QLatin1Char('0')));
  if (alterouMatricula) setMatricula();
  alterouMatricula = false;
  matriculaAnterior = txtMatricula->text();
}

widgets::Form* TFrameTipoPessoa::formulario(const TRelacao& relacao) {
  auto& f = fFormularios[relacao.nomeClasse];
  if (!f) f = widgets::CreateFormByName(relacao.nomeClasse, window());
  return f.get();
}

void TFrameTipoPessoa::setMatricula() {
  const TRelacao* tipo = getRelacaoSelecionada();
  if (cmbVinculo->count() == 0 || !tipo) return;
  std::unique_ptr<widgets::Form> form =
      widgets::CreateFormByName(fRelacoes[tpFuncionarios].nomeClasse, window());
  auto* lista = dynamic_cast<IListaPessoas*>(form.get());
  if (!lista) return;
  std::unique_ptr<db::Query> consulta;
  {
    const RestricoesAtivas restricoes;
    std::unique_ptr<core::TQueryBuilder> b = lista->builderPessoas();
    b->addWhere(
        QStringLiteral("tipoPessoa = :tipo and codigo = :codigo"),
        db::Params{{QStringLiteral("tipo"), tipo->sigla}, {QStringLiteral("codigo"), txtMatricula->text()}});
    consulta = b->CreateQuery(true);
  }
  if (!fFilter.isEmpty()) {
    consulta->SetFilter(fFilter);
    consulta->SetFiltered(true);
  }
  bool escolhido = consulta->RecordCount() < 2;
  if (!escolhido) {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("menuPessoas"));
    QAction* escolha = nullptr;
    for (bool ativos : {true, false}) {
      bool primeiro = true;
      for (consulta->First(); !consulta->Eof(); consulta->Next()) {
        if ((consulta->FieldByName(QStringLiteral("inativo")).AsString() == QLatin1String("0")) != ativos)
          continue;
        if (!ativos && primeiro) menu.addSeparator();
        primeiro = false;
        const QString texto =
            consulta->FieldByName(QStringLiteral("codigo")).AsString().trimmed() + QStringLiteral(" - ") +
            consulta->FieldByName(QStringLiteral("nome")).AsString() + QStringLiteral(" (ID: ") +
            consulta->FieldByName(QStringLiteral("id")).AsString() + QStringLiteral(", Hierarquia: ") +
            rtl::FormatMaskText(u"99.9999;0",
                                consulta->FieldByName(QStringLiteral("codHierarquia")).AsString().trimmed()) +
            QLatin1Char(')');
        menu.addAction(texto)->setData(consulta->FieldByName(QStringLiteral("id")).AsInteger());
      }
    }
    escolha = menu.exec(txtMatricula->mapToGlobal(txtMatricula->rect().bottomLeft()));
    if (escolha) {
      for (consulta->First(); !consulta->Eof(); consulta->Next())
        if (consulta->FieldByName(QStringLiteral("id")).AsInteger() == escolha->data().toInt()) break;
      escolhido = true;
    } else {
      txtMatricula->setFocus();
    }
  }
  if (!escolhido) return;
  if (consulta->IsEmpty() && !txtMatricula->text().isEmpty()) {
    limparDados();
    msgErro(QStringLiteral("Matrícula do ") + tipo->descTipo + QStringLiteral(" inválida."),
            QStringLiteral("Informação inválida"));
    txtMatricula->setFocus();
    return;
  }
  setSelected(consulta.get());
}

void TFrameTipoPessoa::setIdPessoa(int idPessoa, bool digitado) {
  const TRelacao* tipo = getRelacaoSelecionada();
  if (cmbVinculo->count() == 0 || !tipo) return;
  auto* lista = dynamic_cast<IListaPessoas*>(formulario(*tipo));
  if (!lista) return;
  std::unique_ptr<db::Query> consulta;
  {
    const RestricoesAtivas restricoes;
    std::unique_ptr<core::TQueryBuilder> b = lista->builderPessoas();
    QString condicao = QStringLiteral("id = :id");
    if (digitado) {
      QStringList siglas;
      for (const TRelacao& r : fRelacoes)
        if (r.comboItem >= 0) siglas << QLatin1Char('\'') + r.sigla + QLatin1Char('\'');
      condicao +=
          QStringLiteral(" and tipoPessoa in( ") + siglas.join(QStringLiteral(", ")) + QStringLiteral(" )");
    }
    b->addWhere(condicao, db::Params{{QStringLiteral("id"), idPessoa}});
    consulta = b->CreateQuery(true);
    if (consulta->IsEmpty() && !digitado) {
      // Shown, but not to be changed, when only the restrictions hid it.
      b->setRestricao(false);
      consulta = b->CreateQuery(true);
      setEnabled(consulta->IsEmpty());
    }
  }
  if (!fFilter.isEmpty()) {
    consulta->SetFilter(fFilter);
    consulta->SetFiltered(true);
  }
  if (!consulta->IsEmpty()) {
    const QSignalBlocker bloqueio(cmbVinculo);
    selecionarSigla(consulta->FieldByName(QStringLiteral("tipoPessoa")).AsString().trimmed());
  }
  setSelected(consulta.get());
}

void TFrameTipoPessoa::ClearFrame() {
  setIdPessoa(0, false);
  emit OnClear();
}

bool TFrameTipoPessoa::editandoVinculado() const {
  return !fDataField.isEmpty() && fDataSource && fDataSource->DataSet() && fDataSource->Editing();
}

void TFrameTipoPessoa::setSelected(db::DataSet* dataset) {
  if (dataset && dataset->Active() && !dataset->IsEmpty()) {
    fIdPessoa = int(dataset->FieldByName(QStringLiteral("id")).AsInteger());
    txtID->setText(QString::number(fIdPessoa));
    txtMatricula->setText(dataset->FieldByName(QStringLiteral("codigo")).AsString().trimmed());
    matriculaAnterior = txtMatricula->text();
    txtNome->setText(dataset->FieldByName(QStringLiteral("nome")).AsString());
    fPessoaInativa = dataset->FieldByName(QStringLiteral("inativo")).AsString() == QLatin1String("1");
    const db::Field* h = dataset->FindField(QStringLiteral("codHierarquia"));
    fCodHierarquia = h ? h->AsString().trimmed() : QString();
    if (editandoVinculado()) fDataSource->DataSet()->FieldByName(fDataField).SetAsInteger(fIdPessoa);
  } else {
    limparDados();
    if (editandoVinculado()) fDataSource->DataSet()->FieldByName(fDataField).Clear();
  }
  emit OnSelect(dataset);
}

void TFrameTipoPessoa::limparDados() {
  for (QLineEdit* e : {txtID, txtMatricula, txtNome}) e->clear();
  matriculaAnterior.clear();
  fIdPessoa = 0;
  fPessoaInativa = false;
  fCodHierarquia.clear();
  emit OnClear();
}

void TFrameTipoPessoa::btnFindRegistroClick() {
  const TRelacao* tipo = getRelacaoSelecionada();
  if (!tipo) return;
  auto* lista = dynamic_cast<TFormModeloDados*>(formulario(*tipo));
  if (!lista) return;
  const RestricoesAtivas restricoes;
  if (auto* l = dynamic_cast<TFormModeloLista*>(lista)) {
    l->setConsulta(true);
    l->setHideBotoesManutencao(fHideButtons);
  }
  if (!fFilter.isEmpty()) lista->setFilter(fFilter);
  if (lista->ShowModal() == widgets::mrOk) setSelected(lista->DSMain()->DataSet());
}

void TFrameTipoPessoa::setDataSource(widgets::DataSource* pDataSource) {
  if (fConexaoDados) disconnect(fConexaoDados);
  fDataSource = pDataSource;
  if (pDataSource)
    fConexaoDados = connect(pDataSource, &widgets::DataSource::dataChange, this, [this] { getDataValue(); });
}

void TFrameTipoPessoa::getDataValue() {
  if (!fDataSource || !fDataSource->Active() || fDataField.isEmpty()) return;
  const int id = int(fDataSource->DataSet()->FieldByName(fDataField).AsInteger());
  if (id == fIdPessoa) return;
  if (id == 0) txtMatricula->clear();
  setIdPessoa(id, false);
}

}  // namespace kelpo::ui
