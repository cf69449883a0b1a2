#include "ui/filters/forms/FormFiltro.h"

#include "core/base/ApiUtil.h"
#include "core/base/Contexto.h"
#include "core/base/Ocorrencias.h"
#include "core/db/QueryBuilder.h"
#include "core/db/uConnection.h"
#include "core/dictionary/Campo.h"
#include "core/dictionary/Tabela.h"
#include "core/dictionary/View.h"
#include "platform/db/Connection.h"
#include "platform/widgets/MaskEdit.h"
#include "platform/widgets/MessageDialogs.h"
#include "ui/filters/forms/FrameFiltro.h"
#include "ui/filters/uFiltroUsuario.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace kelpo::ui {

namespace {

const QString kMascaraData = QStringLiteral("!99/99/0000;1;_");
const char* const kOperadores[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D"};

bool nuloOuNaoNulo(const QString& codigo) {
  return codigo == u"C" || codigo == u"D";
}

void adicionarColunas(QComboBox* cmb, const core::TAbstractTable* t) {
  if (!t) return;
  cmb->addItem(t->getNome() + QStringLiteral(" (") + t->getDescricao() + u')');
  std::vector<const core::IField*> campos;
  if (const auto* tabela = dynamic_cast<const core::TTabela*>(t)) {
    for (const core::TCampo* c : tabela->getCampos()) campos.push_back(c);
  } else if (const auto* view = dynamic_cast<const core::TView*>(t)) {
    for (const core::TFieldExp& fe : view->getFields())
      for (const core::IField* c : fe.fields) campos.push_back(c);
  }
  std::stable_sort(campos.begin(), campos.end(), [](const core::IField* a, const core::IField* b) {
    return a->getNome(true) < b->getNome(true);
  });
  for (const core::IField* c : campos)
    cmb->addItem(QStringLiteral("    ") + c->getNome(true) + QStringLiteral(" (") + c->getDescricao() + u')',
                 t->getNome() + u'.' + c->getNome(true));
}

// The screen's tables: the main one, then the joined ones in join order.
void preencherColunas(QComboBox* cmb, const core::TQueryBuilder* builder) {
  if (!builder) return;
  adicionarColunas(cmb, builder->getTable().table);
  for (const core::TExJoin& j : builder->getJoins()) adicionarColunas(cmb, j.join.table);
}

QPushButton* botao(const char* texto, QWidget* pai) {
  auto* b = new QPushButton(QString::fromLatin1(texto), pai);
  b->setFixedSize(26, 23);
  return b;
}

}  // namespace

// ---- rows

TCaixaItens::TCaixaItens(QWidget* parent) : QWidget(parent), layout_(new QVBoxLayout(this)) {
  layout_->setContentsMargins(3, 3, 3, 0);
  layout_->setSpacing(3);
  layout_->addStretch();
}

void TCaixaItens::adicionar(QWidget* item) {
  layout_->insertWidget(layout_->count() - 1, item);
}

void TCaixaItens::remover(QWidget* item) {
  layout_->removeWidget(item);
  item->hide();
  item->deleteLater();
}

void TCaixaItens::limpar() {
  for (QWidget* w : itens()) remover(w);
}

QList<QWidget*> TCaixaItens::itens() const {
  QList<QWidget*> r;
  for (int i = 0; i < layout_->count(); ++i)
    if (QWidget* w = layout_->itemAt(i)->widget()) r << w;
  return r;
}

TCustomItem::TCustomItem(TCaixaItens* caixa, core::TQueryBuilder* b)
    : QGroupBox(caixa), builder(b), caixa_(caixa) {
  setFixedHeight(34);
  cmbField = new QComboBox(this);
  cmbField->setFixedWidth(230);
  preencherColunas(cmbField, builder);
  cmbField->setCurrentIndex(-1);
  btnMinus = botao("-", this);
  btnPlus = botao("+", this);
  connect(cmbField, &QComboBox::activated, this, [this] { fieldChange(); });
  connect(btnMinus, &QPushButton::clicked, this, [this] { btnMinusClick(); });
  connect(btnPlus, &QPushButton::clicked, this, [this] { btnPlusClick(); });
}

void TCustomItem::montar(const QList<QWidget*>& antes, const QList<QWidget*>& depois) {
  auto* l = new QHBoxLayout(this);
  l->setContentsMargins(5, 6, 5, 2);
  l->setSpacing(5);
  for (QWidget* w : antes) l->addWidget(w);
  l->addWidget(cmbField);
  for (QWidget* w : depois) l->addWidget(w);
  l->addStretch();
  caixa_->adicionar(this);
}

QString TCustomItem::campoEscolhido() const {
  return cmbField->currentIndex() >= 0 ? cmbField->currentData().toString() : QString();
}

bool TCustomItem::escolherCampo(const QString& tabelaCampo) {
  const int i = tabelaCampo.isEmpty() ? -1 : cmbField->findData(tabelaCampo);
  cmbField->setCurrentIndex(i);
  if (i < 0) return false;
  fieldChange();
  return true;
}

void TCustomItem::firstDisabled() {
  const QList<QWidget*> itens = caixa_->itens();
  if (auto* primeiro = itens.isEmpty() ? nullptr : dynamic_cast<TCustomItem*>(itens.first()))
    primeiro->btnMinus->setEnabled(itens.size() > 1);
}

void TCustomItem::fieldChange() {
  if (cmbField->currentIndex() < 0 || !cmbField->currentData().toString().isEmpty()) return;
  widgets::MessageDlg(
      QStringLiteral("Você selecionou uma tabela, ao invés disso, selecione um campo da mesma."),
      widgets::MsgDlgType::Error, widgets::mbOK, widgets::mrNone, QStringLiteral("Seleção inválida"));
  cmbField->setCurrentIndex(-1);
  if (cmbField->isVisible()) cmbField->showPopup();
}

void TCustomItem::btnMinusClick() {
  TCaixaItens* caixa = caixa_;
  caixa->remover(this);
  const QList<QWidget*> itens = caixa->itens();
  if (auto* primeiro = itens.isEmpty() ? nullptr : dynamic_cast<TCustomItem*>(itens.first()))
    primeiro->firstDisabled();
}

TFilterItem::TFilterItem(TCaixaItens* caixa, core::TQueryBuilder* b) : TCustomItem(caixa, b) {
  cmbConcat = new QComboBox(this);
  cmbConcat->setFixedWidth(37);
  cmbConcat->addItems({QStringLiteral("e"), QStringLiteral("ou")});
  cmbConcat->setCurrentIndex(0);
  cmbOperator = new QComboBox(this);
  cmbOperator->setFixedWidth(105);
  for (const char* c : kOperadores) cmbOperator->addItem(legendaOperador(QLatin1String(c)), QLatin1String(c));
  cmbOperator->setCurrentIndex(0);
  txtValue = new widgets::MaskEdit(this);
  txtValue->setFixedWidth(80);
  chkUserInfo = new QCheckBox(QStringLiteral("Informado pelo usuário"), this);
  lblMandatory = new QLabel(this);
  lblMandatory->hide();
  montar({cmbConcat}, {cmbOperator, txtValue, btnMinus, btnPlus, chkUserInfo});
  connect(cmbOperator, &QComboBox::activated, this, [this] { operatorChange(); });
  firstDisabled();
}

void TFilterItem::firstDisabled() {
  TCustomItem::firstDisabled();
  const QList<QWidget*> itens = caixa_->itens();
  if (auto* primeiro = itens.isEmpty() ? nullptr : dynamic_cast<TFilterItem*>(itens.first()))
    primeiro->cmbConcat->setEnabled(builder && builder->hasWhere());
}

void TFilterItem::fieldChange() {
  TCustomItem::fieldChange();
  const QString escolhido = campoEscolhido();
  if (escolhido.isEmpty()) return;
  const qsizetype ponto = escolhido.indexOf(u'.');
  const core::IField* campo = campoFiltro(escolhido.left(ponto), escolhido.mid(ponto + 1));
  if (campo && campo->getTipo() == core::tcDate) {
    txtValue->Clear();
    txtValue->SetEditMask(kMascaraData);
  } else {
    txtValue->SetEditMask(QString());
  }
}

QString TFilterItem::codigoOperador() const {
  return cmbOperator->currentData().toString();
}

void TFilterItem::escolherOperador(const QString& codigo) {
  const int i = cmbOperator->findData(codigo);
  cmbOperator->setCurrentIndex(i >= 0 ? i : 0);
}

void TFilterItem::operatorChange() {
  const bool semValor = nuloOuNaoNulo(codigoOperador());
  if (semValor) {
    chkUserInfo->setChecked(false);
    txtValue->Clear();
  }
  for (QWidget* w :
       {static_cast<QWidget*>(chkUserInfo), static_cast<QWidget*>(btnPlus), static_cast<QWidget*>(txtValue)})
    w->setEnabled(!semValor);
}

void TFilterItem::btnPlusClick() {
  auto* novo = new TFilterItem(caixa_, builder);
  novo->firstDisabled();
}

TOrderItem::TOrderItem(TCaixaItens* caixa, core::TQueryBuilder* b) : TCustomItem(caixa, b) {
  cmbOrder = new QComboBox(this);
  cmbOrder->setFixedWidth(88);
  cmbOrder->addItems({QStringLiteral("Crescente"), QStringLiteral("Decrescente")});
  cmbOrder->setCurrentIndex(0);
  montar({}, {cmbOrder, btnMinus, btnPlus});
  firstDisabled();
}

void TOrderItem::btnPlusClick() {
  auto* novo = new TOrderItem(caixa_, builder);
  novo->firstDisabled();
}

// ---- editor

TFormFiltro::TFormFiltro(QWidget* owner, int id, const QString& r, core::TQueryBuilder* b)
    : TFormModeloCadastro(owner), builder(b), rotina(r), idFiltro(id) {
  setObjectName(QStringLiteral("FormFiltro"));
  SetCaption(QStringLiteral("Filtro de dados"));
  resize(650, 465);
  ControleAcesso1->PontoPrincipal = QStringLiteral("cadastro_filtros");
  ControleAcesso1->addPontoAcesso(
      {.PontoAcesso = QStringLiteral("cadastro_filtros"), .Componente = btnAlterar, .Operacao = "ALT"});
  auto* l = new QVBoxLayout(client());
  auto* linhaNome = new QHBoxLayout;
  linhaNome->addWidget(new QLabel(QStringLiteral("Nome do filtro"), client()));
  txtNome = new QLineEdit(client());
  txtNome->setObjectName(QStringLiteral("txtNome"));
  linhaNome->addWidget(txtNome, 1);
  chkLiberado = new QCheckBox(QStringLiteral("Outros usuário também podem utilizar este filtro"), client());
  chkLiberado->setObjectName(QStringLiteral("chkLiberado"));
  linhaNome->addWidget(chkLiberado);
  l->addLayout(linhaNome);
  auto area = [&](TCaixaItens*& caixa, const char* nome) {
    auto* s = new QScrollArea(client());
    s->setWidgetResizable(true);
    caixa = new TCaixaItens;
    caixa->setObjectName(QString::fromLatin1(nome));
    s->setWidget(caixa);
    return s;
  };
  auto* linhaWhere = new QHBoxLayout;
  auto* colunaWhere = new QVBoxLayout;
  colunaWhere->addWidget(new QLabel(QStringLiteral("Condição pré-existente:"), client()));
  lblWhere = new QLabel(QStringLiteral("Nenhuma"), client());
  lblWhere->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lblWhere->setWordWrap(true);
  colunaWhere->addWidget(lblWhere);
  linhaWhere->addLayout(colunaWhere, 1);
  chkLimitar = new QCheckBox(QStringLiteral("Limitar a quantidade de registros a"), client());
  txtQuantidade = new QSpinBox(client());
  txtQuantidade->setRange(1, 25000);
  txtQuantidade->setValue(1);
  txtQuantidade->setEnabled(false);
  linhaWhere->addWidget(chkLimitar);
  linhaWhere->addWidget(txtQuantidade);
  l->addLayout(linhaWhere);
  l->addWidget(
      new QLabel(QStringLiteral("Observação: Para as condições igual e diferente poderá ser colocado "
                                "vários valores separados por vírgula."),
                 client()));
  l->addWidget(area(scrFiltros, "scrFiltros"), 2);
  l->addWidget(new QLabel(QStringLiteral("Ordem pré-existente:"), client()));
  lblOrder = new QLabel(QStringLiteral("Nenhuma"), client());
  l->addWidget(lblOrder);
  l->addWidget(area(scrOrdens, "scrOrdens"), 1);
  auto* aviso =
      new QLabel(QStringLiteral("Os filtros de dados informados acima serão adicionados às opções já "
                                "selecionadas pelo usuário anteriormente."),
                 client());
  aviso->setStyleSheet(QStringLiteral("color: blue"));
  l->addWidget(aviso);
  connect(chkLimitar, &QCheckBox::toggled, txtQuantidade, &QSpinBox::setEnabled);
  addUncontroledControls(txtQuantidade);
}

TFormFiltro::~TFormFiltro() = default;

QList<TFilterItem*> TFormFiltro::condicoes() const {
  QList<TFilterItem*> r;
  for (QWidget* w : scrFiltros->itens())
    if (auto* i = dynamic_cast<TFilterItem*>(w)) r << i;
  return r;
}

QList<TOrderItem*> TFormFiltro::ordens() const {
  QList<TOrderItem*> r;
  for (QWidget* w : scrOrdens->itens())
    if (auto* i = dynamic_cast<TOrderItem*>(w)) r << i;
  return r;
}

void TFormFiltro::setup() {
  scrFiltros->limpar();
  scrOrdens->limpar();
  db::Connection& c = core::getConnection();
  const db::Params id{{QStringLiteral("id"), idFiltro}};
  const db::ResultSet f = c.Query(
      QStringLiteral("select nome, restritoUsuario, limiteRegistros from filtros where id = :id"), id);
  const bool existe = !f.rows.empty();
  txtNome->setText(existe ? f.rows[0][0].toString() : QString());
  const QString restrito = existe ? f.rows[0][1].toString().trimmed() : QString();
  chkLiberado->setChecked(restrito.isEmpty() || restrito == u"0");
  const bool limitado = existe && !f.rows[0][2].isNull();
  chkLimitar->setChecked(limitado);
  txtQuantidade->setEnabled(limitado);
  if (limitado) txtQuantidade->setValue(int(f.rows[0][2].toInt64()));

  const db::ResultSet cs = c.Query(
      QStringLiteral(
          "select c.conector, c.informado, c.operador, c.tabela, c.campo, c.valor from filtro_campos c"
          " left join filtros f on c.idfiltro = f.id where c.idfiltro = :id order by c.ordem"),
      id);
  for (const db::Row& row : cs.rows) {
    auto* item = new TFilterItem(scrFiltros, builder);
    if (!row[0].isNull()) item->cmbConcat->setCurrentIndex(row[0].toString().trimmed().toInt());
    item->chkUserInfo->setChecked(row[1].toString().trimmed() == u"1");
    item->escolherOperador(row[2].toString().trimmed());
    item->escolherCampo(row[3].toString() + u'.' + row[4].toString());
    item->txtValue->SetText(row[5].toString());
    item->operatorChange();
    item->firstDisabled();
  }
  const QString where = builder ? builder->getWhere().trimmed() : QString();
  lblWhere->setText(where.isEmpty() ? QStringLiteral("Nenhuma") : where);
  if (cs.rows.empty()) new TFilterItem(scrFiltros, builder);

  const db::ResultSet os = c.Query(
      QStringLiteral("select o.tipoOrdem, o.tabela, o.campo from filtro_ordens o"
                     " left join filtros f on o.idfiltro = f.id where o.idfiltro = :id order by o.ordem"),
      id);
  for (const db::Row& row : os.rows) {
    auto* item = new TOrderItem(scrOrdens, builder);
    item->cmbOrder->setCurrentIndex(row[0].isNull() ? 0 : row[0].toString().trimmed().toInt());
    item->escolherCampo(row[1].toString() + u'.' + row[2].toString());
    item->firstDisabled();
  }
  const QString ordem = builder ? builder->getOrder().trimmed() : QString();
  lblOrder->setText(ordem.isEmpty() ? QStringLiteral("Nenhuma") : ordem);
  if (os.rows.empty()) new TOrderItem(scrOrdens, builder);

  if (!existe) setEstado(ecInclusao);
}

bool TFormFiltro::validar() {
  core::TListaOcorrencias erros;
  const QString nome = txtNome->text().trimmed();
  if (nome.isEmpty()) {
    erros.append({QStringLiteral("O nome do filtro não informado"), {}});
  } else if (idFiltro == 0) {
    const core::IUsuarioLogado* u = core::contextoAtual().usuario;
    const db::ResultSet r = core::getConnection().Query(
        QStringLiteral(
            "select 1 from filtros where aplicativo = 'Torvik' and modulo = :modulo and rotina = :rotina"
            " and (restritoUsuario = '0' or idUsuarioCadastro = :usuario) and lower(nome) = :nome"),
        {{QStringLiteral("modulo"), core::getModuleName()},
         {QStringLiteral("rotina"), rotina},
         {QStringLiteral("usuario"), u ? u->id() : 0},
         {QStringLiteral("nome"), nome.toLower()}});
    if (!r.rows.empty()) erros.append({QStringLiteral("Já existe um filtro com o nome informado"), {}});
  }
  for (TFilterItem* item : condicoes()) {
    const QString escolhido = item->campoEscolhido();
    if (escolhido.isEmpty() || item->chkUserInfo->isChecked() || !item->txtValue->isEnabled()) continue;
    if (!valorDigitado(item->txtValue).isEmpty()) continue;
    const qsizetype ponto = escolhido.indexOf(u'.');
    erros.append({QStringLiteral("O valor do campo %1 da tabela %2 não foi informado.")
                      .arg(escolhido.mid(ponto + 1), escolhido.left(ponto)),
                  {}});
  }
  if (erros.isEmpty()) return true;
  core::mostrarOcorrencias(&erros, nullptr, nullptr);
  return false;
}

void TFormFiltro::salvar() {
  db::Connection& c = core::getConnection();
  const rtl::Variant limite = chkLimitar->isChecked() ? rtl::Variant(txtQuantidade->value()) : rtl::Variant();
  const QString restrito = chkLiberado->isChecked() ? QStringLiteral("0") : QStringLiteral("1");
  const bool existe = idFiltro != 0 && !c.Query(QStringLiteral("select 1 from filtros where id = :id"),
                                                {{QStringLiteral("id"), idFiltro}})
                                            .rows.empty();
  if (existe) {
    c.Execute(
        QStringLiteral("update filtros set nome = :nome, restritoUsuario = :restrito, limiteRegistros = "
                       ":limite where id = :id"),
        {{QStringLiteral("nome"), txtNome->text()},
         {QStringLiteral("restrito"), restrito},
         {QStringLiteral("limite"), limite},
         {QStringLiteral("id"), idFiltro}});
  } else {
    const core::IUsuarioLogado* u = core::contextoAtual().usuario;
    const db::ResultSet r = c.Query(
        QStringLiteral(
            "insert into filtros (aplicativo, modulo, rotina, idUsuarioCadastro, nome, restritoUsuario,"
            " limiteRegistros) values ('Torvik', :modulo, :rotina, :usuario, :nome, :restrito, :limite)"
            " returning id"),
        {{QStringLiteral("modulo"), core::getModuleName()},
         {QStringLiteral("rotina"), rotina},
         {QStringLiteral("usuario"), u ? rtl::Variant(u->id()) : rtl::Variant()},
         {QStringLiteral("nome"), txtNome->text()},
         {QStringLiteral("restrito"), restrito},
         {QStringLiteral("limite"), limite}});
    idFiltro = int(r.rows[0][0].toInt64());
  }
  // Rows by position: the row at position i writes the stored row of
  // `ordem` i; stored rows past the last position go.
  const auto gravar = [&](const QString& tabela, int i, db::Params p) {
    QStringList sets, colunas;
    for (int k = 0; k < p.size(); ++k) {
      sets << p.nameAt(k) + QStringLiteral(" = :") + p.nameAt(k);
      colunas << p.nameAt(k);
    }
    p.set(QStringLiteral("id"), idFiltro);
    p.set(QStringLiteral("ordem"), i);
    if (c.Execute(QStringLiteral("update %1 set %2 where idFiltro = :id and ordem = :ordem")
                      .arg(tabela, sets.join(QStringLiteral(", "))),
                  p) == 0)
      c.Execute(QStringLiteral("insert into %1 (idFiltro, ordem, %2) values (:id, :ordem, :%3)")
                    .arg(tabela, colunas.join(QStringLiteral(", ")), colunas.join(QStringLiteral(", :"))),
                p);
  };
  const auto semColuna = [&](const QString& tabela, int i) {
    c.Execute(QStringLiteral("delete from %1 where idFiltro = :id and ordem = :ordem").arg(tabela),
              {{QStringLiteral("id"), idFiltro}, {QStringLiteral("ordem"), i}});
  };
  const auto cortar = [&](const QString& tabela, int total) {
    c.Execute(QStringLiteral("delete from %1 where idFiltro = :id and ordem >= :total").arg(tabela),
              {{QStringLiteral("id"), idFiltro}, {QStringLiteral("total"), total}});
  };
  const auto campo = [](const QString& escolhido, db::Params& p) {
    const qsizetype ponto = escolhido.indexOf(u'.');
    p.set(QStringLiteral("tabela"), escolhido.left(ponto));
    p.set(QStringLiteral("campo"), escolhido.mid(ponto + 1));
  };
  const QString campos = QStringLiteral("filtro_campos");
  const QList<TFilterItem*> linhas = condicoes();
  for (int i = 0; i < linhas.size(); ++i) {
    TFilterItem* item = linhas[i];
    const QString escolhido = item->campoEscolhido();
    if (escolhido.isEmpty()) {
      semColuna(campos, i);
      continue;
    }
    db::Params p;
    campo(escolhido, p);
    const QString valor = valorDigitado(item->txtValue);
    p.set(QStringLiteral("operador"), item->codigoOperador());
    p.set(QStringLiteral("conector"), item->cmbConcat->isEnabled()
                                          ? rtl::Variant(QString::number(item->cmbConcat->currentIndex()))
                                          : rtl::Variant());
    p.set(QStringLiteral("informado"), item->chkUserInfo->isChecked() ? "1" : "0");
    p.set(QStringLiteral("valor"), valor.isEmpty() ? rtl::Variant() : rtl::Variant(valor));
    gravar(campos, i, p);
  }
  cortar(campos, int(linhas.size()));
  const QString tabelaOrdens = QStringLiteral("filtro_ordens");
  const QList<TOrderItem*> itensOrdem = ordens();
  for (int i = 0; i < itensOrdem.size(); ++i) {
    const QString escolhido = itensOrdem[i]->campoEscolhido();
    if (escolhido.isEmpty()) {
      semColuna(tabelaOrdens, i);
      continue;
    }
    db::Params p;
    campo(escolhido, p);
    p.set(QStringLiteral("tipoOrdem"), QString::number(itensOrdem[i]->cmbOrder->currentIndex()));
    gravar(tabelaOrdens, i, p);
  }
  cortar(tabelaOrdens, int(itensOrdem.size()));
  TFormModeloCadastro::salvar();
}

}  // namespace kelpo::ui
