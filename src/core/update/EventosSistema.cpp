#include "core/update/EventosSistema.h"

#include "core/update/CargaPadrao.h"
#include "core/util/NaturezasRubricas.h"
#include "platform/db/Connection.h"

namespace kelpo::core {

namespace {

using namespace Qt::StringLiterals;

constexpr TEventoSistema kEventos[] = {
    {.codigo = "DSNO", .nome = "Dedução simplificada IR Mensal"},
    {.codigo = "DSFE", .nome = "Dedução simplificada IR Férias"},
    {.codigo = "DS13", .nome = "Dedução simplificada IR 13°"},
    {.codigo = "DLNO", .nome = "Deduções legais IR Mensal"},
    {.codigo = "DLFE", .nome = "Deduções legais IR Férias"},
    {.codigo = "DL13", .nome = "Deduções legais IR 13°"},
    {.codigo = "D65N", .nome = "Dedução de IR 65 anos"},
    {.codigo = "D653", .nome = "Dedução de IR 65 anos 13º"},
    {.codigo = "R65N", .nome = "Redutor de base IR 65 anos"},
    {.codigo = "R653", .nome = "Redutor de base IR 65 anos 13º"},
    {.codigo = "IRLN", .nome = "Base IR líquido"},
    {.codigo = "IRL3", .nome = "Base IR líquido - 13° Salário"},
    {.codigo = "PSNO", .nome = "Base Previdência Social"},
    {.codigo = "PSFE", .nome = "B. Prev. Social - Férias"},
    {.codigo = "PS13", .nome = "B. Prev. Social - 13° Salário"},
    {.codigo = "PISN", .nome = "PIS"},
    {.codigo = "PISF", .nome = "PIS/Férias"},
    {.codigo = "PIS3", .nome = "PIS/13º Salário"},
    {.codigo = "CPIS", .nome = "Compensação PIS sobre Férias"},
    {.codigo = "FGRI", .nome = "Valor do FGTS rescisório", .codeSocialIRRF = "79"},
    {.codigo = "FG3A", .nome = "Antecip. FGTS 13º - Rescisão", .baseFGTS = "12"},
    {.codigo = "FG3C", .nome = "Compens. FGTS 13º - Rescisão", .subTipo = "D", .baseFGTS = "12"},
    {.codigo = "CABF", .nome = "Compensação abono férias", .subTipo = "D", .codeSocialIRRF = "75"},
    {.codigo = "CINF", .nome = "Compensação INSS de férias", .codeSocialIRRF = "43"},
    {.codigo = "COUF", .nome = "Compensação outros férias", .subTipo = "D", .codeSocialIRRF = "79"},
    {.codigo = "CIRF", .nome = "Compensação base IR férias", .subTipo = "D", .codeSocialIRRF = "13"},
    {.codigo = "RCPT",
     .nome = "Redutor CP transp. autônomo",
     .subTipo = "D",
     .codeSocialPrevidencia = "11",
     .basePrevSocial = "S"},
    {.codigo = "RIRT",
     .nome = "Redutor IR transp. autônomo",
     .subTipo = "D",
     .codeSocialIRRF = "11",
     .baseIRRF = "S"},
    {.codigo = "CLM3",
     .nome = "Comp. licença matern. 13º Sal.",
     .subTipo = "D",
     .codeSocialPrevidencia = "12"},
    {.codigo = "PRNO",
     .nome = "Redutor Base Prev. mensal",
     .subTipo = "D",
     .codeSocialPrevidencia = "11",
     .basePrevSocial = "S"},
    {.codigo = "PR13",
     .nome = "Redutor Base Prev. 13º sal.",
     .subTipo = "D",
     .codeSocialPrevidencia = "12",
     .basePrevSocial = "3"},
    {.codigo = "FRNO", .nome = "Redutor Base FGTS mensal", .subTipo = "D", .baseFGTS = "11"},
    {.codigo = "FR13", .nome = "Redutor Base FGTS 13º sal.", .subTipo = "D", .baseFGTS = "12"},
    {.codigo = "PRVN", .nome = "Redutor Valor Prev. mensal", .codeSocialPrevidencia = "31"},
};

}  // namespace

const TEventoSistema* eventoSistema(const QString& codigo) {
  for (const TEventoSistema& e : kEventos)
    if (codigo.trimmed() == QLatin1String(e.codigo)) return &e;
  return nullptr;
}

QString naturezaRubricaSistema(const QString& codigo) {
  const QString c = codigo.trimmed();
  for (const auto& [evento, natureza] : NAT_RUBRICAS())
    if (evento == c) return natureza;
  return u"0000"_s;
}

bool garantirEventoSistema(db::Connection& conexao, const QString& codigo) {
  const TEventoSistema* e = eventoSistema(codigo);
  if (!e || !tabelaExiste(conexao, u"fp_eventos"_s)) return false;
  const auto texto = [](const char* v) { return v ? rtl::Variant(QString::fromUtf8(v)) : rtl::Variant(); };
  conexao.Execute(
      uR"(
insert into fp_eventos (codigo, nome, tipo, subTipo, basePrevSocial, basePrevPropria, baseIRRF, identTabRubrica,
                        codeSocial, baseFGTS, codeSocialPrevidencia, codeSocialIRRF)
select :codigo, :nome, 'B', :subTipo, :basePrevSocial, 'N', :baseIRRF, 'Kelpo', :natureza, :baseFGTS,
       :previdencia, :irrf
 where not exists (select 1 from fp_eventos where codigo = :codigo))"_s,
      {{u"codigo"_s, texto(e->codigo)},
       {u"nome"_s, texto(e->nome)},
       {u"subTipo"_s, texto(e->subTipo)},
       {u"basePrevSocial"_s, texto(e->basePrevSocial)},
       {u"baseIRRF"_s, texto(e->baseIRRF)},
       {u"natureza"_s, naturezaRubricaSistema(codigo)},
       {u"baseFGTS"_s, texto(e->baseFGTS)},
       {u"previdencia"_s, texto(e->codeSocialPrevidencia)},
       {u"irrf"_s, texto(e->codeSocialIRRF)}});
  return true;
}

}  // namespace kelpo::core
