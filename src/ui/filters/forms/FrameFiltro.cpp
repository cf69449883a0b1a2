#include "ui/filters/forms/FrameFiltro.h"

#include "core/base/ApiUtil.h"
#include "core/base/Contexto.h"
#include "core/base/Ocorrencias.h"
#include "core/db/QueryBuilder.h"
#include "core/dictionary/Database.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/dictionary/Tabela.h"
#include "core/dictionary/View.h"
#include "platform/db/Query.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/FormRegistry.h"
#include "platform/widgets/MaskEdit.h"
#include "platform/widgets/WindowMessage.h"
#include "ui/filters/forms/FormFiltroLista.h"
#include "ui/filters/uFiltroUsuario.h"
#include "ui/forms/FrmModelo.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace kelpo::ui {

namespace {

const QString kMascaraData = QStringLiteral("!99/99/0000;1;_");
const QString kDataVazia = QStringLiteral("  /  /    ");

// The hourglass while the frame works.
class Ampulheta {
 public:
  Ampulheta() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Ampulheta() { QApplication::restoreOverrideCursor(); }
};

[[noreturn]] void classeAusente(const char* nome) {
  throw widgets::EClassNotFound(QStringLiteral("Classe \"%1\" não registrada.").arg(QLatin1String(nome)));
}

template <class T>
std::unique_ptr<T> criarPorNome(const char* nome, QWidget* owner) {
  const QString classe = QString::fromLatin1(nome);
  if (!widgets::FormClassRegistered(classe)) classeAusente(nome);
  std::unique_ptr<widgets::Form> f = widgets::CreateFormByName(classe, owner);
  T* t = dynamic_cast<T*>(f.get());
  if (!t) classeAusente(nome);
  f.release();
  return std::unique_ptr<T>(t);
}

void mostrarFalha() {
  core::mostrarMensagem(QString::fromUtf8(MSG_FALHA_FILTRO), QStringLiteral("Filtro"));
}

}  // namespace

QString valorDigitado(const widgets::MaskEdit* edit) {
  const QString texto = edit->Text();
  return edit->IsBlank() || texto.trimmed().isEmpty() || texto == kDataVazia ? QString() : texto;
}

// ---- value prompt

TFormSearchInfoUser::TFormSearchInfoUser(QWidget* parent) : TAbstractSearchInfoUser(parent) {
  setObjectName(QStringLiteral("FormSearchInfoUser"));
  SetCaption(QStringLiteral("Informe os valores  para filtragem"));
  resize(539, 369);
  auto* l = new QVBoxLayout(this);
  auto* topo = new QVBoxLayout;
  topo->addWidget(new QLabel(QStringLiteral("Observação:"), this));
  topo->addWidget(new QLabel(
      QStringLiteral(
          "Para as condições igual e diferente poderá ser colocado vários valores separados por vírgula."),
      this));
  l->addLayout(topo);
  scrSearch = new QScrollArea(this);
  scrSearch->setObjectName(QStringLiteral("scrSearch"));
  scrSearch->setWidgetResizable(true);
  linhas_ = new QWidget;
  linhas_->setStyleSheet(QStringLiteral("background: white"));
  layoutLinhas_ = new QVBoxLayout(linhas_);
  layoutLinhas_->setContentsMargins(3, 3, 3, 0);
  layoutLinhas_->addStretch();
  scrSearch->setWidget(linhas_);
  l->addWidget(scrSearch, 1);
  auto* barra = new QHBoxLayout;
  lblLimite = new QLabel(this);
  lblLimite->setObjectName(QStringLiteral("lblLimite"));
  lblLimite->setStyleSheet(QStringLiteral("color: red"));
  barra->addWidget(lblLimite, 1);
  btnSalvar = new QPushButton(QStringLiteral("&Filtrar"), this);
  btnSalvar->setObjectName(QStringLiteral("btnSalvar"));
  btnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
  barra->addWidget(btnSalvar);
  barra->addWidget(btnCancelar);
  l->addLayout(barra);
  connect(btnSalvar, &QPushButton::clicked, this, [this] { btnSalvarClick(); });
  connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
}

TFormSearchInfoUser::~TFormSearchInfoUser() = default;

void TFormSearchInfoUser::setLimite(int limite) {
  lblLimite->setText(limite >= 1 ? QStringLiteral("Limitado a %1 registros").arg(limite) : QString());
}

QStringList TFormSearchInfoUser::getValInfosUser(int idFiltro) {
  FSearch.clear();
  const TFiltroUsuario filtro = lerFiltro(idFiltro);
  for (const TCondicaoFiltro& c : filtro.condicoes) {
    // A null test asks nothing: the rendering takes no answer for it.
    if (!c.informado || c.operador == u"C" || c.operador == u"D") continue;
    const core::IField* campo = campoFiltro(c.tabela, c.campo);
    const QString descricao = campo ? campo->getDescricao() : c.campo;
    auto* caixa = new QGroupBox(linhas_);
    caixa->setFixedHeight(27);
    auto* h = new QHBoxLayout(caixa);
    h->setContentsMargins(5, 2, 5, 2);
    h->setSpacing(10);
    const QString prefixo = groupBoxs.empty() ? QStringLiteral(" Mostrar dados que o campo ")
                            : c.conector == 1 ? QStringLiteral("ou ")
                                              : QStringLiteral("e ");
    auto* rotulo = new QLabel(prefixo + u'"' + descricao + u'"' + fraseOperador(c.operador), caixa);
    rotulo->setToolTip(descricao);
    auto* edit = new widgets::MaskEdit(caixa);
    edit->setFixedWidth(85);
    if (campo && campo->getTipo() == core::tcDate) edit->SetEditMask(kMascaraData);
    edit->SetText(c.valor);
    h->addWidget(rotulo);
    h->addWidget(edit);
    h->addStretch();
    layoutLinhas_->insertWidget(layoutLinhas_->count() - 1, caixa);
    groupBoxs.push_back(caixa);
    labels.push_back(rotulo);
    edits.push_back(edit);
    descricoes_.push_back(descricao);
  }
  ShowModal();
  return FSearch;
}

void TFormSearchInfoUser::btnSalvarClick() {
  core::TListaOcorrencias erros;
  for (size_t i = 0; i < edits.size(); ++i) {
    if (valorDigitado(edits[i]).isEmpty())
      erros.append({QStringLiteral("O valor do campo %1 não foi informado.").arg(descricoes_[i]), {}});
  }
  if (!erros.isEmpty()) {
    core::mostrarOcorrencias(&erros, nullptr, nullptr);
    return;
  }
  FSearch.clear();
  for (widgets::MaskEdit* e : edits) FSearch << valorDigitado(e);
  SetModalResult(widgets::mrOk);
}

void TFormSearchInfoUser::btnCancelarClick() {
  FSearch.clear();
  SetModalResult(widgets::mrCancel);
}

// ---- frame

TFrameFiltro::TFrameFiltro(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("FrameFiltro"));
  setToolTip(QStringLiteral("Defina seus próprios filtros e ordenações"));
  resize(198, 21);
  auto* l = new QHBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(3);
  cmbFiltros = new QComboBox(this);
  cmbFiltros->setObjectName(QStringLiteral("cmbFiltros"));
  btnFilters = new QToolButton(this);
  btnFilters->setObjectName(QStringLiteral("btnFilters"));
  btnFilters->setText(QStringLiteral("..."));
  btnFilters->setFixedSize(22, 21);
  btnFilters->setFocusPolicy(Qt::NoFocus);
  l->addWidget(cmbFiltros, 1);
  l->addWidget(btnFilters);
  connect(cmbFiltros, &QComboBox::activated, this, [this] { cmbFiltrosChange(); });
  connect(btnFilters, &QToolButton::clicked, this, [this] { btnFiltersClick(); });
  Loaded();
}

TFrameFiltro::~TFrameFiltro() = default;

void TFrameFiltro::Loaded() {
  form = parentWidget() ? dynamic_cast<TFormModelo*>(window()) : nullptr;
  if (!form) {
    cmbFiltros->clear();
    return;
  }
  rotina_ = form->objectName();
  idUsuario_ = form->getUserId();
  loadData();
}

void TFrameFiltro::loadData() {
  cmbFiltros->clear();
  cmbFiltros->addItem(QStringLiteral("Nenhum"), 0);
  cmbFiltros->setCurrentIndex(0);
  for (const TFiltroDisponivel& f : filtrosDisponiveis(core::getModuleName(), rotina_, idUsuario_))
    cmbFiltros->addItem(f.nome, f.id);
  if (!fExecute) cmbFiltrosChange();
}

void TFrameFiltro::setIdFiltroSelecionado(int id) {
  const int i = cmbFiltros->findData(id);
  cmbFiltros->setCurrentIndex(i >= 0 ? i : 0);
}

int TFrameFiltro::getIdFiltroSelecionado() const {
  return cmbFiltros->currentIndex() >= 0 ? cmbFiltros->currentData().toInt() : 0;
}

void TFrameFiltro::selecionarNenhum() {
  if (cmbFiltros->count() > 0) cmbFiltros->setCurrentIndex(0);
}

void TFrameFiltro::cmbFiltrosChange() {
  if (fExecute) execute();
  if (fOnChangeFrame) fOnChangeFrame();
}

TFrameFiltro::Render TFrameFiltro::renderizar(int id, core::TQueryBuilder& builder) {
  const TResultadoFiltro r = ui::aplicarFiltro(id, builder, [this, id](const std::vector<TCondicaoFiltro>&) {
    auto prompt = criarPorNome<TAbstractSearchInfoUser>("TFormSearchInfoUser", parentWidget());
    prompt->setLimite(lerFiltro(id).limite);
    return prompt->getValInfosUser(id);
  });
  return r == TResultadoFiltro::Aplicado    ? Render::Aplicado
         : r == TResultadoFiltro::Cancelado ? Render::Cancelado
                                            : Render::Falha;
}

void TFrameFiltro::execute() {
  {
    const Ampulheta ampulheta;
    if (!form && !fAbstractQueryBuilder) {
      if (fAfterChange) fAfterChange();
      return;
    }
    core::TQueryBuilder* builder = fAbstractQueryBuilder ? fAbstractQueryBuilder : form->getBuilder();
    widgets::DataSource* ds = fDataSource ? fDataSource : form ? form->DSMain() : nullptr;
    if (builder) {
      builder->clearExtras();
      const bool fixo = fAbstractQueryBuilder && fidFiltro != 0;
      if (cmbFiltros->currentIndex() > 0 || fixo) {
        const int id = fidFiltro != 0 ? fidFiltro : getIdFiltroSelecionado();
        switch (renderizar(id, *builder)) {
          case Render::Aplicado:
            break;
          case Render::Cancelado:
            selecionarNenhum();
            builder->clearExtras();
            break;
          case Render::Falha:
            selecionarNenhum();
            builder->clearExtras();
            if (fAfterChange) fAfterChange();
            return;
        }
      }
      if (auto* destino = ds ? dynamic_cast<db::Query*>(ds->DataSet()) : nullptr) {
        try {
          std::unique_ptr<db::Query> criada = builder->CreateQuery(false);
          destino->Close();
          destino->SetSQL(criada->SQL());
          destino->Parameters() = criada->Parameters();
          destino->SetParamTypes(criada->ParamTypes());
          destino->Open();
        } catch (const std::exception&) {
          selecionarNenhum();
          builder->clearExtras();
          mostrarFalha();
        }
      }
    }
  }
  if (fAfterChange) fAfterChange();
}

std::unique_ptr<db::Query> TFrameFiltro::aplicarFiltro(core::TQueryBuilder* builder, bool limparFiltro) {
  if (!builder) return nullptr;
  const Ampulheta ampulheta;
  // The builder's earlier extras always go: a filter added after them would
  // follow them without a connector.
  (void)limparFiltro;
  builder->clearExtras();
  const int id = getIdFiltroSelecionado();
  if (id > 0 && renderizar(id, *builder) == Render::Falha) return nullptr;
  try {
    return builder->CreateQuery(true);
  } catch (const std::exception&) {
    mostrarFalha();
    return nullptr;
  }
}

void TFrameFiltro::btnFiltersClick() {
  std::unique_ptr<widgets::Form> lista;
  {
    const QString classe = QStringLiteral("TFormFiltroLista");
    if (!widgets::FormClassRegistered(classe)) classeAusente("TFormFiltroLista");
    lista = widgets::CreateFormByName(classe, form);
  }
  if (fAbstractQueryBuilder)
    if (auto* l = dynamic_cast<TFormFiltroLista*>(lista.get())) l->setFBuilder(fAbstractQueryBuilder);
  if (lista->ShowModal() == widgets::mrOk) {
    loadData();
    if (fExecute) execute();
  }
  lista.reset();
  if (form) {
    widgets::WindowMessageEvent mensagem(MSG_FILTROS_ALTERADOS);
    QCoreApplication::sendEvent(form, &mensagem);
  }
}

}  // namespace kelpo::ui
