#include "ui/audit/forms/FrmVisualizacaoOcorrencias.h"

#include "core/base/Ganchos.h"
#include "core/db/uConnection.h"
#include "core/dictionary/Database.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/dictionary/Tabela.h"
#include "core/util/Variavel.h"
#include "platform/rtl/DateFormat.h"
#include "platform/rtl/DateTime.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"
#include "ui/access/uAcesso.h"
#include "ui/forms/FrmModeloCadastro.h"
#include "ui/forms/FrmProgresso.h"
#include "ui/forms/Mensagens.h"

#include <QDateEdit>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace kelpo::ui {

namespace {

const QString TODOS = QStringLiteral("< Todos >");

db::Connection& conexao() {
  return core::getConnection();
}

const char* const rotulos[] = {"Usuário(s)",
                               "Sistema(s) / Módulo(s)",
                               "Operação(ões) realizada(s)",
                               "Tabela(s)",
                               "Versão(ões)",
                               "Computador(es)",
                               "Formulário(s)",
                               "Endereço(s) IP"};

// The codes chosen in a list, "< Todos >" aside.
QStringList codigosEscolhidos(const QListWidget* l) {
  QStringList out;
  for (int i = 1; i < l->count(); ++i)
    if (l->item(i)->isSelected()) out << l->item(i)->data(Qt::UserRole).toString();
  return out;
}

QString operacaoExibida(const QString& codigo) {
  const auto& ops = TAcesso::GetOperacoes();
  const auto it = ops.find(codigo);
  return it == ops.end() ? codigo : it->second.getNome();
}

QPushButton* botao(const QString& texto, QWidget* pai) {
  auto* b = new QPushButton(texto, pai);
  return b;
}

}  // namespace

TFormVisualizacaoOcorrencias::TFormVisualizacaoOcorrencias(QWidget* parent) : TFormModelo(parent) {
  setObjectName(QStringLiteral("FormVisualizacaoOcorrencias"));
  SetCaption(QStringLiteral("LOG de ocorrências"));
  setProperty("helpKeyword", QStringLiteral("manual_usuario:cad:cad_consulta_log"));
  ControleAcesso1->PontoPrincipal = QStringLiteral("visualizacao_log");
  btnSalvar->hide();
  btnCancelar->hide();

  auto* raiz = new QVBoxLayout(client());
  auto* filtros = new QGroupBox(client());
  grpFiltros_ = filtros;
  auto* grade = new QGridLayout(filtros);
  grade->setHorizontalSpacing(3);
  for (size_t i = 0; i < colunasFacetasLog.size(); ++i) {
    auto* l = new QListWidget(filtros);
    l->setObjectName(QStringLiteral("Lst_") + colunasFacetasLog[i]);
    l->setSelectionMode(QAbstractItemView::MultiSelection);
    const QString coluna = colunasFacetasLog[i];
    connect(l, &QListWidget::itemClicked, this, [this, coluna] { listaClick(coluna); });
    FListBoxes[coluna] = l;
    auto* rotulo = new QLabel(QString::fromUtf8(rotulos[i]), filtros);
    rotulosListas_[coluna] = rotulo;
    grade->addWidget(rotulo, 0, int(i));
    grade->addWidget(l, 1, int(i));
    // The forms list is twice as wide as the others.
    grade->setColumnStretch(int(i), coluna == u"formulario" ? 2 : 1);
  }
  auto* linha = new QHBoxLayout;
  linha->addWidget(new QLabel(QStringLiteral("Data de ocorrência"), filtros));
  dtInicial = new QDateEdit(filtros);
  dtFinal = new QDateEdit(filtros);
  for (QDateEdit* d : {dtInicial, dtFinal}) {
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  }
  linha->addWidget(dtInicial);
  linha->addWidget(new QLabel(QStringLiteral("a"), filtros));
  linha->addWidget(dtFinal);
  btnAplicarPeriodo = botao(QStringLiteral("Aplicar período"), filtros);
  linha->addWidget(btnAplicarPeriodo);
  linha->addWidget(new QLabel(QStringLiteral("Palavra chave"), filtros));
  edtPalavraChave = new QLineEdit(filtros);
  linha->addWidget(edtPalavraChave);
  btnPalavraChave = botao(QStringLiteral("Aplicar"), filtros);
  btnPalavraChave->setToolTip(
      QStringLiteral("Clique para aplicar o conteúdo informado em \"Palavra chave\" ao filtro"));
  linha->addWidget(btnPalavraChave);
  btnLimpar = botao(QStringLiteral("&Limpar todos os filtros"), filtros);
  btnLimpar->setToolTip(QStringLiteral("Limpar todos os filtros da consulta"));
  linha->addWidget(btnLimpar);
  grade->addLayout(linha, 2, 0, 1, int(colunasFacetasLog.size()));
  grade->addWidget(
      new QLabel(QStringLiteral(
                     "(Para mais de um item, mantenha a tecla CTRL pressionada enquanto realiza a seleção)"),
                 filtros),
      3, 0, 1, int(colunasFacetasLog.size()));
  raiz->addWidget(filtros);

  grpOcorrencias = new QGroupBox(QStringLiteral("Ocorrências localizadas"), client());
  auto* lo = new QVBoxLayout(grpOcorrencias);
  grdOcorrencias = widgets::makeControl<widgets::DBGrid>(QStringLiteral("grdOcorrencias"), grpOcorrencias);
  lo->addWidget(grdOcorrencias);
  auto* paginas = new QHBoxLayout;
  btnPrimeiro = botao(QStringLiteral("Primeiro"), grpOcorrencias);
  btnAnterior = botao(QStringLiteral("Anterior"), grpOcorrencias);
  btnProximo = botao(QStringLiteral("Próximo"), grpOcorrencias);
  btnUltimo = botao(QStringLiteral("Último"), grpOcorrencias);
  for (QPushButton* b : {btnPrimeiro, btnAnterior, btnProximo, btnUltimo}) paginas->addWidget(b);
  lo->addLayout(paginas);
  raiz->addWidget(grpOcorrencias, 2);
  auto* grpDetalhes = new QGroupBox(QStringLiteral("Histórico de campos modificados"), client());
  auto* ld = new QVBoxLayout(grpDetalhes);
  grdDetalhes = widgets::makeControl<widgets::DBGrid>(QStringLiteral("grdDetalhes"), grpDetalhes);
  ld->addWidget(grdDetalhes);
  raiz->addWidget(grpDetalhes, 1);
  btnFechar = botao(QStringLiteral("&Fechar"), this);
  addBotao(btnFechar);

  const auto campos = [](db::MemDataSet& ds, std::initializer_list<const char*> nomes) {
    for (const char* n : nomes) ds.AddField(QString::fromLatin1(n), rtl::Variant::Type::String, 255);
    ds.CreateDataSet();
  };
  campos(ocorrencias, {"id", "datahora", "usuario", "calcDescSistema", "tabela", "calcDescOperacao", "chave",
                       "versao", "formulario", "maquina", "ip"});
  campos(detalhes, {"campo", "valorantigo", "valornovo"});
  dsOcorrencias = new widgets::DataSource(&ocorrencias, this);
  dsDetalhes = new widgets::DataSource(&detalhes, this);
  grdOcorrencias->SetDataSource(dsOcorrencias);
  grdDetalhes->SetDataSource(dsDetalhes);
  connect(dsOcorrencias, &widgets::DataSource::dataChange, this, [this] { carregarDetalhes(); });

  connect(btnAplicarPeriodo, &QPushButton::clicked, this, [this] { btnAplicarPeriodoClick(); });
  connect(btnPalavraChave, &QPushButton::clicked, this, [this] { btnPalavraChaveClick(); });
  connect(edtPalavraChave, &QLineEdit::returnPressed, this, [this] { btnPalavraChaveClick(); });
  connect(btnLimpar, &QPushButton::clicked, this, [this] { btnLimparClick(); });
  connect(btnFechar, &QPushButton::clicked, this, [this] { Close(); });
  connect(btnPrimeiro, &QPushButton::clicked, this, [this] { irParaPagina(1); });
  connect(btnAnterior, &QPushButton::clicked, this,
          [this] { irParaPagina(std::max(1, fPagina.pagina - 1)); });
  connect(btnProximo, &QPushButton::clicked, this, [this] { irParaPagina(fPagina.pagina + 1); });
  connect(btnUltimo, &QPushButton::clicked, this, [this] { irParaPagina(fPagina.paginas); });
}

TFormVisualizacaoOcorrencias::~TFormVisualizacaoOcorrencias() {
  // The data sets go before the sources and grids that show them.
  disconnect(dsOcorrencias, nullptr, this, nullptr);
  dsOcorrencias->SetDataSet(nullptr);
  dsDetalhes->SetDataSet(nullptr);
}

void TFormVisualizacaoOcorrencias::FormCreate() {
  TFormModelo::FormCreate();
  TListaOperacoes::GetInstance();
  try {
    FVariavel =
        std::make_unique<core::TVariavelRotina>(QStringLiteral("TFormVisualizacaoOcorrencias"), getUserId());
  } catch (const std::exception&) {
    // no remembered placement: the window opens maximised
  }
  const QString estado = FVariavel ? FVariavel->Ler(QStringLiteral("windowState")) : QString();
  if (estado.isEmpty() || estado == u"wsMaximized") {
    setWindowState(windowState() | Qt::WindowMaximized);
    return;
  }
  const QRect tela = screen()->availableGeometry();
  const int topo = FVariavel->Ler(QStringLiteral("windowTop")).toInt();
  const int esquerda = FVariavel->Ler(QStringLiteral("windowLeft")).toInt();
  if (topo >= 0 && topo < tela.height() - 10) move(x(), topo);
  if (esquerda >= 0 && esquerda < tela.width() - 10) move(esquerda, y());
  const int largura = FVariavel->Ler(QStringLiteral("windowWidth")).toInt();
  const int altura = FVariavel->Ler(QStringLiteral("windowHeight")).toInt();
  if (largura > 0 && altura > 0) resize(largura, altura);
}

void TFormVisualizacaoOcorrencias::FormClose(widgets::CloseAction& action) {
  TFormModelo::FormClose(action);
  if (!FVariavel) return;
  try {
    if (isMaximized()) {
      FVariavel->Salvar(QStringLiteral("windowState"), QStringLiteral("wsMaximized"));
      return;
    }
    FVariavel->Salvar(QStringLiteral("windowState"), QStringLiteral("wsNormal"));
    FVariavel->Salvar(QStringLiteral("windowTop"), QString::number(y()));
    FVariavel->Salvar(QStringLiteral("windowLeft"), QString::number(x()));
    FVariavel->Salvar(QStringLiteral("windowWidth"), QString::number(width()));
    FVariavel->Salvar(QStringLiteral("windowHeight"), QString::number(height()));
  } catch (const std::exception&) {
    // the placement is a convenience: a failure to keep it is not the user's
  }
}

void TFormVisualizacaoOcorrencias::SetLogInicial() {
  FLogInicial = true;
  FLogFiltered = false;
}

void TFormVisualizacaoOcorrencias::SetPeriodoData(const QDate& dataInicial, const QDate& dataFinal) {
  FDataInicial = dataInicial;
  FDataFinal = dataFinal;
}

void TFormVisualizacaoOcorrencias::datasIniciais() {
  const QDateTime agora = QDateTime::currentDateTime();
  if (FDataInicial.isValid() && FDataFinal.isValid() && FDataFinal > FDataInicial) {
    dtInicial->setDate(FDataInicial);
    dtFinal->setDate(FDataFinal);
  } else {
    dtInicial->setDate(agora.addSecs(-168 * 3600).date());
    dtFinal->setDate(agora.date());
  }
}

void TFormVisualizacaoOcorrencias::FormShow() {
  TFormModelo::FormShow();
  datasIniciais();
  edtPalavraChave->setText(FPalavraChave);
  FPalavraChave.clear();
  montarListas({});
  if (FLogInicial) {
    const auto escolher = [](QListWidget* l, const QString& valor) {
      for (int i = 1; i < l->count(); ++i)
        if (l->item(i)->data(Qt::UserRole).toString().toLower() == valor.toLower())
          l->item(i)->setSelected(true);
    };
    escolher(lista(QStringLiteral("usuario")), FUsuariosIniciais);
    escolher(lista(QStringLiteral("tabela")), FTabelasIniciais);
    FLogInicial = false;
    FLogFiltered = true;
  }
  consultar();
}

TFiltroLog TFormVisualizacaoOcorrencias::filtro() const {
  TFiltroLog f;
  f.dataInicial = dtInicial->date();
  f.dataFinal = dtFinal->date();
  for (const auto& [coluna, l] : FListBoxes) f.facetas[coluna] = codigosEscolhidos(l);
  f.palavraChave = edtPalavraChave->text();
  return f;
}

QString TFormVisualizacaoOcorrencias::textoItem(const QString& coluna, const QString& valor,
                                                QString& codigo) const {
  codigo = valor;
  if (coluna == u"tabela") {
    const auto dic = core::dicionarioPublicado();
    if (const core::TTabela* t = dic ? dic->getTabela(valor) : nullptr) {
      codigo = t->getNome();
      return t->getNome() + QStringLiteral(" (") + t->getDescricao() + QLatin1Char(')');
    }
    return valor;
  }
  if (coluna == u"operacao") return valor + QStringLiteral(" (") + operacaoExibida(valor) + QLatin1Char(')');
  if (coluna == u"sistema") return descricaoSistemaLog(valor);
  return valor;
}

void TFormVisualizacaoOcorrencias::comProgresso(const QString& linha, const std::function<void()>& trabalho) {
  TFormProgresso progresso(this);
  progresso.Create();
  progresso.SetCaption(QStringLiteral("Consultando log de ocorrências"));
  progresso.SetTitle(linha);
  progresso.SetBarVisible(false);
  // An error must not cross the dialog's event loop: it is raised again here.
  std::exception_ptr erro;
  progresso.setOnProgresso([&](QProgressBar*) {
    try {
      trabalho();
    } catch (...) {
      erro = std::current_exception();
    }
  });
  progresso.ShowModal();
  if (erro) std::rethrow_exception(erro);
}

void TFormVisualizacaoOcorrencias::resizeEvent(QResizeEvent* event) {
  TFormModelo::resizeEvent(event);
  ajustarListas();
}

void TFormVisualizacaoOcorrencias::ajustarListas() {
  if (!grpFiltros_) return;
  const int lista = 100;  // the narrowest a list is useful at
  int livre = grpFiltros_->width() - (3 * lista + 2 * lista + 24);
  bool cabe = true;
  for (const char* coluna : {"versao", "maquina", "ip"}) {
    const QString c = QLatin1String(coluna);
    cabe = cabe && livre >= lista + 3;
    if (cabe) livre -= lista + 3;
    FListBoxes.at(c)->setVisible(cabe);
    rotulosListas_.at(c)->setVisible(cabe);
  }
}

void TFormVisualizacaoOcorrencias::montarListas(const QString& clicada) {
  comProgresso(QStringLiteral("Preparando listas de filtros..."), [&] { montarListasAgora(clicada); });
}

void TFormVisualizacaoOcorrencias::montarListasAgora(const QString& clicada) {
  fPagina = {};
  const db::ResultSet r = consultarFacetasLog(conexao(), filtro(), clicada);
  for (size_t i = 0; i < colunasFacetasLog.size(); ++i) {
    const QString& coluna = colunasFacetasLog[i];
    QListWidget* l = FListBoxes.at(coluna);
    struct Entrada {
      QString texto, codigo;
      bool escolhida;
    };
    std::vector<Entrada> entradas;
    const bool todos = l->count() > 0 && l->item(0)->isSelected();
    for (int j = 1; j < l->count(); ++j)
      if (l->item(j)->isSelected())
        entradas.push_back({l->item(j)->text(), l->item(j)->data(Qt::UserRole).toString(), true});
    for (const db::Row& row : r.rows) {
      const QString valor = row[i].toString();
      if (valor.trimmed().isEmpty()) continue;
      QString codigo;
      const QString texto = textoItem(coluna, valor, codigo);
      const bool existe = std::any_of(entradas.begin(), entradas.end(), [&](const Entrada& e) {
        return e.codigo.compare(codigo, Qt::CaseInsensitive) == 0;
      });
      if (!existe) entradas.push_back({texto, codigo, false});
    }
    if (coluna != u"versao")
      std::stable_sort(entradas.begin(), entradas.end(), [](const Entrada& a, const Entrada& b) {
        return a.texto.localeAwareCompare(b.texto) < 0;
      });
    const QSignalBlocker bloqueio(l);
    l->clear();
    l->addItem(TODOS);
    l->item(0)->setSelected(todos);
    for (const Entrada& e : entradas) {
      auto* item = new QListWidgetItem(e.texto, l);
      item->setData(Qt::UserRole, e.codigo);
      item->setSelected(e.escolhida);
    }
  }
}

void TFormVisualizacaoOcorrencias::consultar() {
  if (!FLogFiltered) return;
  QElapsedTimer relogio;
  relogio.start();
  const TFiltroLog f = filtro();
  const int pagina = std::max(1, fPagina.pagina);
  comProgresso(QStringLiteral("Aplicando filtros selecionados..."),
               [&] { fPagina = consultarOcorrenciasLog(conexao(), f, pagina); });
  ocorrencias.DisableControls();
  ocorrencias.EmptyDataSet();
  for (const db::Row& row : fPagina.ocorrencias.rows) {
    ocorrencias.Append();
    const rtl::TDateTime quando = row[2].isNull() ? rtl::kNoDate : row[2].toDateTime();
    const QString valores[] = {
        row[0].toString(),
        rtl::IsNoDate(quando) ? QString() : rtl::FormatDateTime(u"dd/mm/yyyy hh:nn:ss", quando),
        row[1].toString(),
        descricaoSistemaLog(row[4].toString()),
        row[5].toString(),
        operacaoExibida(row[3].toString()),
        row[6].toString(),
        row[8].toString(),
        row[7].toString(),
        row[9].toString(),
        row[10].toString()};
    for (int i = 0; i < 11; ++i) ocorrencias.Fields(i).SetAsString(valores[i]);
    ocorrencias.Post();
  }
  ocorrencias.First();
  ocorrencias.EnableControls();
  grpOcorrencias->setTitle(legendaPaginaLog(fPagina, relogio.elapsed() / 1000.0));
  const bool ha = fPagina.total > 0;
  btnPrimeiro->setEnabled(ha && fPagina.pagina > 1);
  btnAnterior->setEnabled(ha && fPagina.pagina > 1);
  btnProximo->setEnabled(ha && fPagina.pagina < fPagina.paginas);
  btnUltimo->setEnabled(ha && fPagina.pagina < fPagina.paginas);
  carregarDetalhes();
}

void TFormVisualizacaoOcorrencias::carregarDetalhes() {
  const int64_t id =
      ocorrencias.IsEmpty() ? -1 : ocorrencias.FieldByName(QStringLiteral("id")).AsString().toLongLong();
  const db::ResultSet r = conexao().Query(
      QStringLiteral("select campo, valorantigo, valornovo from log_detalhes where idlog = :P0 "
                     "order by id"),
      {{QStringLiteral("P0"), id}});
  detalhes.DisableControls();
  detalhes.EmptyDataSet();
  for (const db::Row& row : r.rows) {
    detalhes.Append();
    for (int i = 0; i < 3; ++i) detalhes.Fields(i).SetAsString(row[size_t(i)].toString());
    detalhes.Post();
  }
  detalhes.First();
  detalhes.EnableControls();
}

void TFormVisualizacaoOcorrencias::irParaPagina(int pagina) {
  fPagina.pagina = std::max(1, pagina);
  consultar();
}

void TFormVisualizacaoOcorrencias::listaClick(const QString& coluna) {
  montarListas(coluna);
  consultar();
}

void TFormVisualizacaoOcorrencias::btnAplicarPeriodoClick() {
  if (dtFinal->date() < dtInicial->date()) {
    msgErro(QStringLiteral("A data inicial não pode ser maior que a data final!"));
    return;
  }
  montarListas({});
  consultar();
}

void TFormVisualizacaoOcorrencias::btnPalavraChaveClick() {
  const QString pergunta = QStringLiteral(
      "Utilizando uma palavra chave, o sistema irá incluir um filtro nos detalhes de cada ocorrência "
      "do log.\r\rDependendo do volume de informações e do filtro informado, esse procedimento pode "
      "deixar o processo mais lento, contudo, o resultado será mais aprimorado.\r\rDeseja continuar?");
  if (!msgConfirmacao(pergunta, {}, TDefaultButton::dbtNao)) return;
  fPagina.pagina = 1;
  consultar();
}

void TFormVisualizacaoOcorrencias::btnLimparClick() {
  FPalavraChave.clear();
  for (const auto& [coluna, l] : FListBoxes) l->clearSelection();
  ocorrencias.EmptyDataSet();
  detalhes.EmptyDataSet();
  datasIniciais();
  edtPalavraChave->clear();
  montarListas({});
  consultar();
}

void instalarVisualizadorLog() {
  core::ganchos().instalar(TVisualizadorLog{
      .abrir = [](const QString& usuario, const QString& tabela, const QString& chave, const QString& campo,
                  const QString& valorCampo, const QDateTime& inicio, const QDateTime& fim) {
        Q_UNUSED(campo);
        const QDate hoje = QDate::currentDate();
        instanciarForm<TFormVisualizacaoOcorrencias>(nullptr, [&](TFormVisualizacaoOcorrencias& f) {
          f.SetLogInicial();
          f.SetPeriodoData(inicio.isValid() ? inicio.date() : hoje.addDays(-7),
                           fim.isValid() ? fim.date() : hoje);
          f.SetUsuarios(usuario);
          f.SetTabelas(tabela);
          f.SetPalavraChave(palavraChaveRegistro(chave, valorCampo));
        });
      }});
}

}  // namespace kelpo::ui
