#include "ui/folha/FuncoesFolhaCodigos.h"

#include "core/base/Ganchos.h"
#include "core/db/uConnection.h"
#include "core/dictionary/SqlLiteral.h"
#include "core/util/CamposGrupoPagamento.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/MemDataSet.h"
#include "platform/rtl/EditMask.h"
#include "platform/rtl/FloatFormat.h"

#include <QStringList>
#include <initializer_list>
#include <utility>

namespace kelpo::ui::folha {
namespace {

using Par = std::pair<const char*, const char*>;

QString descricao(const QString& codigo, std::initializer_list<Par> tabela) {
  for (const Par& p : tabela)
    if (codigo == QLatin1String(p.first)) return QString::fromUtf8(p.second);
  return {};
}

QString valorConfiguracao(const QString& sql) {
  const db::ResultSet r = core::getConnection().Query(sql);
  if (r.rows.empty()) return {};
  return r.rows.front()[0].toString();
}

bool chaveLigada(const QString& sql) {
  const db::ResultSet r = core::getConnection().Query(sql);
  // A missing row is off; an empty value counts as on.
  return !r.rows.empty() && r.rows.front()[0].toString() != QLatin1String("0");
}

struct CampoDef {
  const char* nome;
  rtl::Variant::Type tipo;
  int tamanho;
};

constexpr auto T = rtl::Variant::Type::String;
constexpr auto D = rtl::Variant::Type::DateTime;
constexpr auto M = rtl::Variant::Type::Currency;
constexpr auto I = rtl::Variant::Type::Integer;

void adicionarCampos(db::DataSet& ds, std::initializer_list<CampoDef> campos) {
  for (const CampoDef& c : campos) ds.AddField(QString::fromLatin1(c.nome), c.tipo, c.tamanho);
}

}  // namespace

QString getDescricaoIncidenciaSF(const QString& incidencia) {
  return descricao(incidencia, {{"S", "Sim"}, {"N", "Não"}, {"G", "RGPS"}, {"P", "GPPS"}});
}

QString getDescricaoIncidencia(const QString& incidencia) {
  return descricao(
      incidencia,
      {{"S", "Sim"}, {"N", "Não"}, {"F", "Férias"}, {"P", "P.L."}, {"R", "Royalties"}, {"3", "13° Salário"}});
}

QString getDescricaoFGTS(const QString& incidencia) {
  return descricao(incidencia, {{"00", "Não"},
                                {"11", "Sim"},
                                {"12", "13° salário"},
                                {"21", "Rescisório"},
                                {"31", "eConsig"},
                                {"91", "Suspensa"}});
}

QString getDescricaoTipoFerias(const QString& tipo) {
  return descricao(tipo, {{"N", "Normal"}, {"C", "Coletiva"}, {"S", "Saldo"}, {"P", "Parcial"}});
}

QString getReferenciaEvento(const QString& referencia) {
  return descricao(referencia,
                   {{"V", "Valor"}, {"H", "Hora"}, {"D", "Dia"}, {"P", "Percentual"}, {"T", "Tarefa"}});
}

QString getTipoInscricaoNome(const QString& tipoInscricao, bool hierarquia) {
  if (tipoInscricao == QLatin1String("1")) return QStringLiteral("CNPJ");
  if (tipoInscricao == QLatin1String("2")) return hierarquia ? QStringLiteral("CEI") : QStringLiteral("CPF");
  if (tipoInscricao == QLatin1String("3"))
    return hierarquia ? QStringLiteral("CPF") : QStringLiteral("CAEPF");
  if (tipoInscricao == QLatin1String("4")) return QStringLiteral("CNO");
  return {};
}

QString getMascaraTipoInscricao(const QString& tipoInscricao, bool hierarquia) {
  static const QString cnpj = QStringLiteral(R"(00\.000\.000\/0000\-00;0;_)");
  static const QString cei = QStringLiteral(R"(00000000000\-0;0;_)");
  static const QString cpf = QStringLiteral(R"(000\.000\.000\-00;0;_)");
  static const QString caepf = QStringLiteral(R"(000\.000\.000\/000\-00;0;_)");
  static const QString cno = QStringLiteral(R"(00\.000\.00000\/00;0;_)");
  if (tipoInscricao == QLatin1String("1")) return cnpj;
  if (tipoInscricao == QLatin1String("2")) return hierarquia ? cei : cpf;
  if (tipoInscricao == QLatin1String("3")) return hierarquia ? cpf : caepf;
  if (tipoInscricao == QLatin1String("4")) return cno;
  return {};
}

QString formatarTipoInscricao(const QString& tipoInscricao, const QString& numInscricao, bool hierarquia) {
  const QString mascara = getMascaraTipoInscricao(tipoInscricao, hierarquia);
  if (mascara.isEmpty()) return numInscricao;
  return rtl::FormatMaskText(mascara, numInscricao);
}

bool isInscricaoMesmoGrupo(const QString& numInscricao1, const QString& numInscricao2,
                           const QString& tipoInscricao) {
  if (tipoInscricao == QLatin1String("CNPJ")) return numInscricao1.left(8) == numInscricao2.left(8);
  if (tipoInscricao == QLatin1String("CPF") || tipoInscricao == QLatin1String("CEI"))
    return numInscricao1 == numInscricao2;
  return false;
}

QString getTipoPublicoAlvo(const QString& tipoPessoa, const QString& tipoAposentadoria) {
  if (tipoPessoa == QLatin1String("T"))
    return tipoAposentadoria == QLatin1String("1") ? QStringLiteral("3") : QStringLiteral("2");
  if (tipoPessoa == QLatin1String("P")) return QStringLiteral("4");
  return QStringLiteral("1");
}

void setTipoPessoaPorPublicoAlvo(const QString& publicoAlvo, QString& tipoPessoa,
                                 QString& tipoAposentadoria) {
  tipoAposentadoria.clear();
  if (publicoAlvo == QLatin1String("2") || publicoAlvo == QLatin1String("3")) {
    tipoPessoa = QStringLiteral("T");
    tipoAposentadoria = publicoAlvo == QLatin1String("3") ? QStringLiteral("1") : QStringLiteral("0");
  } else if (publicoAlvo == QLatin1String("4")) {
    tipoPessoa = QStringLiteral("P");
  } else {
    tipoPessoa = QStringLiteral("S");
  }
}

QString retornaInformacoesAgencia(const db::DataSet& myQuery) {
  if (!myQuery.Active() || myQuery.IsEmpty()) return {};
  auto campo = [&](const char* nome) { return myQuery.FieldByName(QString::fromLatin1(nome)).AsString(); };
  return QStringLiteral("Banco ") + campo("codBanco") + QStringLiteral(" / Ag. ") + campo("codigo") +
         QLatin1Char('-') + campo("digitoVerificador") + QStringLiteral(" / ") + campo("nome");
}

QString formataValorHomologNet(rtl::Currency valor) {
  return rtl::FormatCurr(u"########0.00", valor).replace(QLatin1Char(','), QLatin1Char('.'));
}

QString formataInteiroHomologNet(rtl::Currency valor) {
  return QString::number(valor.truncatedToInt());
}

QString formatDescricaoESocial(int index) {
  static const TNaturezasRubricas padrao{
      {{QStringLiteral("0000"), QStringLiteral("Não enviar para o eSocial (Sistema)"), QString()}}};
  const auto instalada = core::ganchos().obter<TNaturezasRubricas>();
  const std::vector<TNaturezaRubrica>& linhas = instalada ? instalada->linhas : padrao.linhas;
  if (index < 0 || index >= int(linhas.size())) return {};
  const TNaturezaRubrica& n = linhas[size_t(index)];
  return n.codigo + QStringLiteral(" - ") + n.descricao;
}

namespace {
QStringList camposProvisao(const QString& marca) {
  QStringList r;
  for (const QString& c : core::CAMPOS_GRUPO_PAGAMENTO())
    if (c.startsWith(QStringLiteral("prov_")) && c.contains(marca)) r << c;
  return r;
}
}  // namespace

QStringList getCamposProvisaoFeriasGrupoPagamento() {
  return camposProvisao(QStringLiteral("_Fer"));
}

QStringList getCamposProvisaoDecimoGrupoPagamento() {
  return camposProvisao(QStringLiteral("_Dec"));
}

QString eventosParaConsulta(const QString& eventos) {
  if (eventos.trimmed().isEmpty()) return {};
  QStringList citados;
  for (const QString& e : eventos.split(QLatin1Char(','))) citados << core::sqlLiteral(e);
  return citados.join(QLatin1Char(','));
}

QString getMascaraContabil() {
  return valorConfiguracao(QStringLiteral("select mascaracontacontabil from fp_parametros_gerais"));
}

int getIndiceMascaraContabil(const QString& cMask) {
  const QString mascara = cMask.isEmpty() ? getMascaraContabil() : cMask;
  int digitos = 0;
  for (const QChar c : mascara)
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ++digitos;
  return digitos;
}

bool isSintetica(const QString& cConta, const QString& cMask) {
  return cConta.size() < getIndiceMascaraContabil(cMask);
}

bool inLimiteEvento(const QString& cCodEvento, rtl::Currency& valorMinimo, rtl::Currency& valorMaximo,
                    rtl::Currency nValor) {
  valorMinimo = valorMaximo = rtl::Currency();
  const db::ResultSet r = core::getConnection().Query(
      QStringLiteral("select valorminimo, valormaximo from fp_eventos where codigo = :codigo"),
      {{"codigo", cCodEvento}});
  if (!r.rows.empty()) {
    valorMinimo = r.rows.front()[0].toCurrency();
    valorMaximo = r.rows.front()[1].toCurrency();
  }
  const rtl::Currency zero;
  if (valorMinimo > zero && nValor < valorMinimo) return false;
  if (valorMaximo > zero && nValor > valorMaximo) return false;
  return true;
}

QString getWhereRateioCompetencia(int mes, int ano) {
  const QString a = QString::number(ano), m = QString::number(mes);
  return QStringLiteral("( ( ( ( anoInicio < ") + a + QStringLiteral(" ) or ( anoInicio = ") + a +
         QStringLiteral(" and mesInicio <= ") + m + QStringLiteral(" ) )  and ( mesFim <= 0 or ( anoFim > ") +
         a + QStringLiteral(" ) or ( anoFim = ") + a + QStringLiteral(" and mesFim >= ") + m +
         QStringLiteral(" ) ) ) )");
}

void criarCamposParametrosSefip(db::DataSet& ds) {
  adicionarCampos(ds, {{"nomeContato", T, 20},
                       {"mesCompetencia", T, 2},
                       {"anoCompetencia", T, 4},
                       {"modalidade", T, 1},
                       {"indicadorFGTS", T, 1},
                       {"indicadorGPS", T, 1},
                       {"dataFgtsAtraso", D, 0},
                       {"dataGPS", D, 0},
                       {"indiceGpsAtraso", M, 0},
                       {"naoConsiderarDissidioColetivo", T, 1},
                       {"whereDepartamentos", T, 1},
                       {"gravarEnderecoFuncionarios", T, 1},
                       {"codHierarquia", T, 15},
                       {"idEstabelecimento", I, 0},
                       {"ultimoDiretorio", T, 200},
                       {"codigoRecolhimento", T, 3},
                       {"respTipoInscricao", T, 1},
                       {"respInscricao", T, 14},
                       {"respNome", T, 50},
                       {"respDDD", T, 2},
                       {"respTelefone", T, 9},
                       {"respEmail", T, 60},
                       {"respEndereco", T, 60},
                       {"respCep", T, 8},
                       {"respEstado", T, 2},
                       {"respCidade", T, 50},
                       {"respBairro", T, 50},
                       {"remuneracaoPorTomadorObra", T, 1},
                       {"centralizarDados", T, 1},
                       {"matrizFiliais", T, 1},
                       {"porDepartamento", T, 1},
                       {"porCentroCusto", T, 1},
                       {"tamanhoDepartamento", I, 0},
                       {"aliquotaRat", M, 0},
                       {"fatorFAP", M, 0},
                       {"ratAjustado", M, 0},
                       {"codPagamentoGPS", T, 4},
                       {"codFPAS", T, 10}});
}

void CriarCamposParametrosDirf(db::DataSet& ds) {
  adicionarCampos(ds, {{"codHierarquia", T, 15},
                       {"ultimoDiretorio", T, 200},
                       {"respNome", T, 50},
                       {"respDDD", T, 2},
                       {"respTelefone", T, 9},
                       {"respEmail", T, 50},
                       {"respRamal", T, 6},
                       {"respFax", T, 9},
                       {"respCpfPeranteCnpj", T, 11},
                       {"respCpf", T, 11},
                       {"tipoDeclaracao", T, 1},
                       {"numeroRecibo", T, 12},
                       {"rendimentoAcima", M, 0},
                       {"matrizFilial", T, 1},
                       {"mostrarSemRendimento", T, 1},
                       {"dispensaIn119", T, 1},
                       {"acimaAbaixo", T, 1},
                       {"apenasTeveRetencao", T, 1},
                       {"cpfPessoaFisica", T, 11},
                       {"naturezaDeclarante", T, 1},
                       {"declaracaoExtincao", T, 1},
                       {"encerramentoEspolio", T, 1},
                       {"indicadorSocioOstensivo", T, 1},
                       {"dataEventoPJ", D, 0},
                       {"dataEventoPF", D, 0},
                       {"eventoPessoaFisica", T, 1},
                       {"titularServicos", T, 1},
                       {"indicadorPlanoSaudePF", T, 1},
                       {"indicadorPlanoSaudePJ", T, 1},
                       {"indicadorEntidadeImuneIsenta", T, 1},
                       {"dataObito", D, 0},
                       {"CPFInventariante", T, 11},
                       {"NomeInventariante", T, 60},
                       {"situacaoEspolio", T, 1},
                       {"declaranteFalecido", T, 1}});
}

std::unique_ptr<db::MemDataSet> getTabelaTmpResumoFaltas(TFinalidadeResumoFaltas finalidade) {
  auto ds = std::make_unique<db::MemDataSet>();
  if (finalidade == TFinalidadeResumoFaltas::tfFerias) ds->AddField(QStringLiteral("idFerias"), I);
  adicionarCampos(*ds, {{"idPessoa", I, 0},
                        {"idPerAquisitivo", I, 0},
                        {"descPeriodo", T, 100},
                        {"evento", T, 6},
                        {"nomeEvento", T, 100},
                        {"dtInicioPeriodo", D, 0},
                        {"dtFimPeriodo", D, 0},
                        {"totalJust", I, 0},
                        {"total", I, 0}});
  for (int n = 1; n <= 13; ++n) {
    ds->AddField(QStringLiteral("qtdFaltas%1").arg(n), M);
    ds->AddField(QStringLiteral("mes%1").arg(n), T, 10);
  }
  ds->CreateDataSet();
  ds->AddIndex(QStringLiteral("idxResumo"), QStringLiteral("idPessoa;dtInicioPeriodo"));
  ds->SetIndexName(QStringLiteral("idxResumo"));
  return ds;
}

bool habilitarSagres() {
  return chaveLigada(QStringLiteral("select habilitar_aba_publico from fp_parametros_gerais"));
}

bool habilitarReaberturaPeriodos() {
  return chaveLigada(QStringLiteral("select habilitar_reabertura_periodo from configuracoes"));
}

QString habilitarSagresEstados() {
  const db::ResultSet r =
      core::getConnection().Query(QStringLiteral("SELECT DISTINCT h.end_uf"
                                                 "  FROM hierarquias h"
                                                 "  LEFT JOIN fp_parametros_gerais p ON 1 = 1"
                                                 " WHERE (p.habilitar_aba_publico = '1'"
                                                 "    OR h.codNaturezaJuridica LIKE '1%'"
                                                 "    OR h.codNaturezaJuridica IN ('2011', '2038'))"
                                                 "   AND TRIM(h.end_uf) IS NOT NULL"
                                                 " ORDER BY h.end_uf"));
  QStringList estados;
  for (const db::Row& l : r.rows) {
    const QString uf = l[0].toString().trimmed();
    if (!uf.isEmpty()) estados << uf;
  }
  return estados.join(QLatin1Char(';'));
}

}  // namespace kelpo::ui::folha
