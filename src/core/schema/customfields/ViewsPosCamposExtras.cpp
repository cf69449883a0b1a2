#include "core/base/CodigosSistema.h"
#include "core/dictionary/TabelaDdl.h"
#include "core/dictionary/View.h"
#include "core/schema/EstruturaTorvik.h"
#include "core/schema/customfields/CamposAdicionais.h"
#include "core/schema/customfields/ConsultasViews.h"

#include <span>

namespace kelpo::core {

namespace {

// A view's source statement written once, when the view is declared.
class TConsultaView : public IViewQueryBuilder {
 public:
  explicit TConsultaView(QString sql) : sql_(std::move(sql)) {}
  void setRestricao(bool) override {}
  QString getInstruction() override { return sql_; }

 private:
  QString sql_;
};

struct TVisaoPessoa {
  const char* nome;
  const char* descricao;
  const char* historico;
  const char* descricaoHistorico;
  char tipo;
};

const TVisaoPessoa kVisoesPessoas[] = {
    {"funcionarios", "Funcionários", "hist_funcionarios", "Histórico de funcionários", 'F'},
    {"estagiarios", "Estagiários", "hist_estagiarios", "Histórico de estagiários", 'E'},
    {"diretores", "Diretores", "hist_diretores", "Histórico de diretores", 'D'},
    {"autonomos", "Autônomos", "hist_autonomos", "Histórico de autônomos", 'A'},
    {"estatutarios", "Estatutário / Servidor", "hist_estatutarios", "Histórico de estatutários / Servidores",
     'S'},
    {"aposentados", "Servidor Aposentado", "hist_aposentados", "Histórico de Servidor Aposentado", 'T'},
    {"pensionistas", "Pensionista ", "hist_pensionistas", "Histórico de Pensionista ", 'P'},
    {"terceiros", "Terceiro ", "hist_terceiros", "Histórico de Terceiro ", 'R'},
    {"candidatos_v", "Candidato ", "hist_candidatos", "Histórico de Candidatos ", 'C'},
};

struct TColunaView {
  const char* nome;
  TTipo tipo;
  int tamanho;
  int precisao;
  const char* descricao;
};

const TColunaView kColunasEquipes[] = {
    {"idGestor", tcInt, 0, 0, "ID do Gestor"},
    {"idEquipe", tcInt, 0, 0, "ID da equipe do gestor"},
    {"ordemGestor", tcInt, 0, 0, "Ordem de prioridade do gestor"},
    {"gestorSubNiveis", tcChar, 1, 0, "Gestor da equipe dele e sub-níveis"},
    {"codEquipe", tcVarchar, 13, 0, "Código da equipe"},
    {"nomeEquipe", tcVarchar, 30, 0, "Nome da equipe do gestor"},
    {"codDepartamentoEquipe", tcVarchar, 13, 0, "Código do departamento vinculado à equipe"},
    {"idEquipePessoa", tcInt, 0, 0, "ID da equipe do colaborador"},
    {"codEquipePessoa", tcVarchar, 13, 0, "Código da equipe do colaborador"},
    {"idPessoa", tcInt, 0, 0, "ID da pessoa da equipe"},
};

constexpr int H = 13, P = 12;  // hour quantities
const TColunaView kColunasExtrato[] = {
    {"id", tcInt, 0, 0, "ID da Movimentação"},
    {"idPessoa", tcInt, 0, 0, "ID do Colaborador"},
    {"idBancoHoras", tcInt, 0, 0, "ID do Banco de Horas"},
    {"dataBanco", tcDate, 0, 0, "Data da movimentação"},
    {"dataValidade", tcDate, 0, 0, "Data de validade da movimentação"},
    {"tipoMovimentacao", tcChar, 1, 0, "Código do tipo da movimentação"},
    {"txtTipoMovimentacao", tcVarchar, 8, 0, "Descrição do tipo da movimentação"},
    {"dataPagamento", tcDate, 0, 0, "Data do pagamento da movimentação (calculada)"},
    {"dataPagtoRef", tcDate, 0, 0, "Data do pagamento da movimentação (apenas referência)"},
    {"dataFiltro", tcDate, 0, 0, "Data do filtro de pagamentos (obrigatório filtrar)"},
    {"idProcessoPagto", tcInt, 0, 0, "ID do período ponto do pagamento da movimentação"},
    {"qtdHoras", tcDecimal, H, P, "Qtd. Horas entrada da movimentação"},
    {"qtdHorasReais", tcDecimal, H, P, "Qtd. Horas originais da movimentação"},
    {"qtdHorasSaida", tcDecimal, H, P, "Qtd. Horas saída da movimentação"},
    {"qtdHorasPagasBH", tcDecimal, H, P, "Qtd. Horas reais que foram pagas em folha (coef. entrada)"},
    {"qtdHorasPagasFolha", tcDecimal, H, P, "Qtd. Horas pagas da movimentação (coef. saída)"},
    {"qtdHorasPagasBHRef", tcDecimal, H, P,
     "Qtd. Horas reais que foram pagas em folha (coef. entrada) (ref)"},
    {"qtdHorasPagasFolhaRef", tcDecimal, H, P, "Qtd. Horas pagas da movimentação (coef. saída) (ref)"},
    {"dataCompensando", tcDate, 0, 0, "Data que a movimentação compensou"},
    {"qtdHorasCompensando", tcDecimal, H, P, "Qtd. Horas que a movimentação compensou"},
    {"tipoCompensando", tcChar, 1, 0, "Tipo de movimentação que compensou"},
    {"txtTipoCompensando", tcVarchar, 8, 0, "Descrição do tipo de movimentação que compensou"},
    {"qtdHorasCompensadas", tcDecimal, H, P, "Total de Horas compensadas da movimentação"},
    {"qtdSaldoAnterior", tcDecimal, H, P, "Saldo anterior à movimentação"},
    {"qtdSaldoAtual", tcDecimal, H, P, "Saldo atual da movimentação"},
    {"tipoDia", tcChar, 1, 0, "Tipo de Dia"},
    {"inclusaoManual", tcChar, 1, 0, "Identificador de inclusão manual"},
    {"isRegistroPai", tcInt, 0, 0, "Identificador do primeiro registro do dia"},
    {"isPagamento", tcInt, 0, 0, "Identificador do registro de pagamento"},
};

const TColunaView kColunasPorEvento[] = {
    {"id", tcInt, 0, 0, "ID da Movimentação"},
    {"idPessoa", tcInt, 0, 0, "ID do Colaborador"},
    {"idBancoHoras", tcInt, 0, 0, "ID do Banco de Horas"},
    {"dataBanco", tcDate, 0, 0, "Data da movimentação"},
    {"dataValidade", tcDate, 0, 0, "Data de validade da movimentação"},
    {"tipoMovimentacao", tcChar, 1, 0, "Código do tipo da movimentação"},
    {"txtTipoMovimentacao", tcVarchar, 8, 0, "Descrição do tipo da movimentação"},
    {"idProcessoPagto", tcInt, 0, 0, "ID do período ponto do pagamento da movimentação"},
    {"dataPagamento", tcDate, 0, 0, "Data do pagamento da movimentação"},
    {"eventoEntrada", tcChar, 4, 0, "Evento de entrada da movimentação"},
    {"eventoSaida", tcChar, 4, 0, "Evento para pagamento da movimentação"},
    {"coeficienteEntrada", tcDecimal, 9, 4, "Coeficiente de entrada da movimentação"},
    {"coeficienteSaida", tcDecimal, 9, 4, "Coeficiente de saída da movimentação"},
    {"qtdHoras", tcDecimal, H, P, "Qtd. Horas entrada da movimentação"},
    {"qtdHorasReais", tcDecimal, H, P, "Qtd. Horas originais da movimentação"},
    {"qtdHorasSaida", tcDecimal, H, P, "Qtd. Horas saída da movimentação"},
    {"qtdHorasCompensando", tcDecimal, H, P, "Qtd. Horas que a movimentação compensou"},
    {"qtdHorasCompensadas", tcDecimal, H, P, "Total de Horas compensadas da movimentação"},
    {"qtdCompensacoes", tcDecimal, H, P, "Total Geral de compensações da movimentação"},
    {"qtdHorasPagasBH", tcDecimal, H, P, "Qtd. Horas pagas em folha (com coef. entrada)"},
    {"qtdHorasPagasFolha", tcDecimal, H, P, "Qtd. Horas pagas em folha (com coef. saída)"},
    {"tipoDia", tcChar, 1, 0, "Tipo de Dia"},
};

const TColunaView kColunasCalculado[] = {
    {"idProcesso", tcInt, 0, 0, "ID Processo"},
    {"idPessoa", tcInt, 0, 0, "ID Pessoa"},
    {"Evento", tcChar, 4, 0, "Evento"},
    {"Referencia", tcDecimal, 13, 2, "Referência"},
    {"Valor", tcDecimal, 13, 2, "Valor"},
    {"dtPagamento", tcDate, 0, 0, "Data pagamento"},
    {"provisao", tcChar, 1, 0, "Indic. provisão"},
};

void adicionarColunas(TView& v, const QString& alias, std::span<const TColunaView> colunas,
                      const QString& descricaoBanco = {}) {
  for (const TColunaView& c : colunas) {
    const QString nome = QString::fromUtf8(c.nome);
    QString descricao = QString::fromUtf8(c.descricao);
    if (nome == QLatin1String("idBancoHoras") && !descricaoBanco.isEmpty()) descricao = descricaoBanco;
    v.addFields(std::make_unique<TFieldExpression>(alias + '.' + nomeSql(nome), nome, descricao, c.tipo,
                                                   c.tamanho, c.precisao));
  }
}

// Every column of `tabela` read through the alias of a statement.
void adicionarColunasTabela(TView& v, const QString& alias, const TTabela& tabela) {
  for (const TCampo* c : tabela.getCampos())
    v.addFields(std::make_unique<TFieldExpression>(alias + '.' + nomeSql(c->getNome()), c->getNome(),
                                                   c->getDescricao(), c->getTipo(), c->getTamanho(),
                                                   c->getPrecisao()));
}

TView* visaoConsulta(TEstruturaTorvik& estrutura, const char* nome, const char* descricao, QString sql,
                     const char* alias) {
  IViewQueryBuilder* b = estrutura.addBuilder(std::make_unique<TConsultaView>(std::move(sql)));
  return estrutura.Estrutura().addView(std::make_unique<TView>(
      QString::fromUtf8(nome), QString::fromUtf8(descricao), b, QString::fromUtf8(alias)));
}

void visoesPessoas(TDatabase& db, TTabela* base, bool historicas) {
  for (const TVisaoPessoa& p : kVisoesPessoas) {
    auto v = std::make_unique<TView>(QString::fromUtf8(historicas ? p.historico : p.nome),
                                     QString::fromUtf8(historicas ? p.descricaoHistorico : p.descricao), base,
                                     QStringLiteral("f"));
    v->addFields(base);
    v->addWhere(QStringLiteral("tipoPessoa='%1'").arg(QLatin1Char(p.tipo)));
    db.addView(std::move(v));
  }
}

bool declaradas(const TDatabase& db, std::initializer_list<const char*> tabelas) {
  for (const char* t : tabelas)
    if (!db.getTabela(QString::fromLatin1(t))) return false;
  return true;
}

}  // namespace

void MontarViewsPosCamposExtras(TEstruturaTorvik& estrutura) {
  TDatabase& db = estrutura.Estrutura();
  TTabela* pessoas = db.getTabela(QStringLiteral("pessoas"));
  if (!pessoas) return;
  const int anterior = db.posicaoModulo();
  db.setPosicaoModulo(MODULO_GERAL);
  visoesPessoas(db, pessoas, false);

  if (declaradas(db, {"gpe_equipes", "gpe_equipes_gestores", "gpe_equipes_pessoas"})) {
    db.setPosicaoModulo(MODULO_GERAL);
    QStringList colunas;
    for (const TCampo* c : pessoas->getCampos()) colunas << nomeSql(c->getNome());
    TView* v =
        visaoConsulta(estrutura, "equipes_v", "Consulta de Equipes", consultaEquipes(colunas), "equipes");
    adicionarColunas(*v, QStringLiteral("equipes"), kColunasEquipes);
    adicionarColunasTabela(*v, QStringLiteral("equipes"), *pessoas);
  }

  if (TTabela* hist = db.getTabela(QStringLiteral("hist_pessoas"))) visoesPessoas(db, hist, true);

  // The statements convert hours with the time package, installed with the module.
  if (db.Packages().count(QStringLiteral("ponto")) &&
      declaradas(db, {"pt_bh_movimentacoes", "pt_bh_compensacoes"})) {
    TView* v =
        visaoConsulta(estrutura, "extrato_bh_compensacoes_v", "Extrato do banco de horas (com compensações)",
                      consultaExtratoBancoHoras(true), "compensacoes");
    adicionarColunas(*v, QStringLiteral("compensacoes"), kColunasExtrato);
    v = visaoConsulta(estrutura, "extrato_multi_v", "Extrato múltiplo do banco de horas (com compensações)",
                      consultaExtratoBancoHoras(false), "extrato_multiplo");
    adicionarColunas(*v, QStringLiteral("extrato_multiplo"), kColunasExtrato,
                     QStringLiteral("ID do Banco de horas"));
    v = visaoConsulta(estrutura, "extrato_bh_compensacoes_ev_v",
                      "Extrato do banco de horas (com compensações, por evento)", consultaExtratoPorEvento(),
                      "compensacoes");
    adicionarColunas(*v, QStringLiteral("compensacoes"), kColunasPorEvento);
  }

  if (declaradas(db, {"fp_calculado", "fp_calculado_esocial"})) {
    TView* v =
        visaoConsulta(estrutura, "calculado_esocial_v", "Infornmações calculadas para o eSocial (view)",
                      consultaCalculadoESocial(), "c");
    adicionarColunas(*v, QStringLiteral("c"), kColunasCalculado);
  }
  if (anterior >= 0 && anterior < int(db.tabelasModulos().size()))
    db.setPosicaoModulo(db.tabelasModulos().at(anterior).NomeModulo);
}

}  // namespace kelpo::core
