#include "core/update/LayoutsPonto.h"

namespace kelpo::core::layoutsponto {

namespace {

using namespace Qt::StringLiterals;

// The header both files share, numbered by the given counter.
TRegistroLayoutPadrao cabecalho(const QString& sequencial) {
  const QString t = u"pt_cabecalho_afdtacjef"_s;
  return {u"Cabeçalho"_s,
          'G',
          t,
          {{u"Sequencial"_s, 1, 9, 'S', sequencial, 'N', {}, 'D', u"0"_s},
           {u"Tipo do registro"_s, 10, 10, 'V', u"1"_s},
           {u"Identificador do empregador"_s, 11, 11, 'C', u"tipoinscricao"_s},
           {u"CNPJ/CPF"_s, 12, 25, 'C', u"numinscricao"_s, 'N', {}, 'D', u"0"_s},
           {u"CEI"_s, 26, 37, 'C', u"cei"_s, 'N', {}, 'D', u"0"_s, false},
           {u"Razão social"_s, 38, 187, 'C', u"razao"_s, 'T'},
           {u"Data inicial do período"_s, 188, 195, 'C', u"datainicio"_s, 'D', u"DDMMAAAA"_s},
           {u"Data final do período"_s, 196, 203, 'C', u"datafim"_s, 'D', u"DDMMAAAA"_s},
           {u"Data da geração do arquivo"_s, 204, 211, 'C', u"datageracao"_s, 'D', u"DDMMAAAA"_s},
           {u"Hora da geração do arquivo"_s, 212, 215, 'C', u"horageracao"_s, 'H', u"HHMM"_s}}};
}

TRegistroLayoutPadrao trailer(const QString& tabela, const QString& sequencial) {
  return {u"Trailer"_s,
          'G',
          tabela,
          {{u"Sequencial"_s, 1, 9, 'S', sequencial, 'N', {}, 'D', u"0"_s},
           {u"Tipo do registro"_s, 10, 10, 'V', u"9"_s}}};
}

TCampoLayoutPadrao hora(const QString& descricao, int inicio, const QString& campo,
                        const QString& preenchimento, bool obrigatorio = false) {
  return {descricao, inicio, inicio + 3, 'C', campo, 'H', u"HHMM"_s, 'E', preenchimento, obrigatorio};
}

}  // namespace

const TLayoutPadrao& acjef() {
  static const TLayoutPadrao layout = [] {
    const QString seq = u"SEQ1"_s;
    TLayoutPadrao l{u"ACJEF"_s, u"pt_acjef"_s, {cabecalho(seq)}};
    l.registros.push_back({u"Horários contratuais"_s,
                           'M',
                           u"horariotrabalho"_s,
                           {{u"Sequencial"_s, 1, 9, 'S', seq, 'N', {}, 'D', u"0"_s},
                            {u"Tipo do registro"_s, 10, 10, 'V', u"2"_s},
                            {u"Código do horário"_s, 11, 14, 'C', u"id"_s, 'N', {}, 'D', u"0"_s},
                            hora(u"Entrada"_s, 15, u"entrada"_s, {}),
                            hora(u"Saída"_s, 19, u"saida"_s, {}),
                            hora(u"Início intervalo 1"_s, 23, u"saida1"_s, {}),
                            hora(u"Fim intervalo 1"_s, 27, u"entrada2"_s, {}),
                            hora(u"Início intervalo 2"_s, 31, u"saida2"_s, {}),
                            hora(u"Fim intervalo 2"_s, 35, u"entrada3"_s, {}),
                            hora(u"Início intervalo 3"_s, 39, u"saida3"_s, {}),
                            hora(u"Fim intervalo 3"_s, 43, u"entrada4"_s, {})}});
    TRegistroLayoutPadrao detalhe{
        u"Detalhe"_s,
        'M',
        u"pt_acjef"_s,
        {{u"Sequencial"_s, 1, 9, 'S', seq, 'N', {}, 'D', u"0"_s},
         {u"Tipo do registro"_s, 10, 10, 'V', u"3"_s},
         {u"Número do pis do colaborador"_s, 11, 22, 'C', u"pis"_s, 'N', {}, 'D', u"0"_s},
         {u"Data início da jornada"_s, 23, 30, 'C', u"dataponto"_s, 'D', u"DDMMAAAA"_s},
         hora(u"Primeiro horário de entrada da jornada"_s, 31, u"horaentrada"_s, {}, true),
         {u"Código do horário"_s, 35, 38, 'C', u"codhorario"_s, 'N', {}, 'D', u"0"_s},
         hora(u"Horas diurnas"_s, 39, u"horasdiurnas"_s, {}),
         hora(u"Horas noturnas"_s, 43, u"horasnoturnas"_s, u"0"_s)}};
    for (int i = 1; i <= 4; ++i) {
      const int base = 47 + (i - 1) * 9;
      const QString n = QString::number(i);
      detalhe.campos.push_back(hora(u"Horas extras "_s + n, base, u"horasextras"_s + n, u"0"_s));
      detalhe.campos.push_back({u"Percentual do adicional de horas extras "_s + n,
                                base + 4,
                                base + 7,
                                'C',
                                u"percent"_s + n,
                                'N',
                                {},
                                'D',
                                u"0"_s,
                                false});
      detalhe.campos.push_back({u"Modalidade da hora extra "_s + n,
                                base + 8,
                                base + 8,
                                'C',
                                u"modalidade"_s + n,
                                'T',
                                {},
                                'E',
                                {},
                                false});
    }
    detalhe.campos.push_back(hora(u"Horas de falta e/ou atrasos"_s, 83, u"horasfalta"_s, u"0"_s));
    detalhe.campos.push_back(
        {u"Sinal de horas para compensar"_s, 87, 87, 'C', u"sinalhoras"_s, 'N', {}, 'E', {}, false});
    detalhe.campos.push_back(hora(u"Saldo de horas a compensar"_s, 88, u"saldohoras"_s, u"0"_s));
    l.registros.push_back(std::move(detalhe));
    l.registros.push_back(trailer(u"pt_acjef"_s, seq));
    return l;
  }();
  return layout;
}

const TLayoutPadrao& afdt() {
  static const TLayoutPadrao layout{
      u"AFDT"_s,
      u"pt_afdt"_s,
      {cabecalho({}),
       {u"Detalhe"_s,
        'M',
        u"pt_afdt"_s,
        {{u"Sequencial"_s, 1, 9, 'S', {}, 'N', {}, 'D', u"0"_s},
         {u"Tipo do registro"_s, 10, 10, 'V', u"2"_s},
         {u"Data da marcação"_s, 11, 18, 'C', u"databatimento"_s, 'D', u"DDMMAAAA"_s},
         {u"Hora da marcação"_s, 19, 22, 'C', u"horabatimento"_s, 'H', u"HHMM"_s},
         {u"Pis do colaborador"_s, 23, 34, 'C', u"pis"_s, 'N', {}, 'D', u"0"_s},
         {u"Número de fabricação do REP"_s, 35, 51, 'C', u"numfabricacaorp"_s, 'N', {}, 'D', u"0"_s, false},
         {u"Tipo de marcação"_s, 52, 52, 'C', u"tipobatimento"_s, 'T'},
         {u"Sequencial da marcação"_s, 53, 54, 'C', u"tipojornada"_s, 'N', {}, 'E', {}, false},
         {u"Tipo do registro"_s, 55, 55, 'C', u"tiporegistro"_s, 'T', {}, 'E', {}, false},
         {u"Motivo"_s, 56, 155, 'C', u"motivo"_s, 'T', {}, 'E', {}, false}}},
       trailer(u"pt_afdt"_s, {})}};
  return layout;
}

}  // namespace kelpo::core::layoutsponto
