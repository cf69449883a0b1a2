#include "core/schema/FuncoesApoio.h"

#include "core/schema/TriggersModelo.h"

namespace kelpo::core {

namespace {

struct TFuncao {
  const char* nome;
  const char* parametros;
  const char* retorno;
  const char* variaveis;
  const char16_t* corpo;
};

const TFuncao kFuncoes[] = {
    {"kelpo_agora", "", "timestamp", "",
     uR"(return coalesce(nullif(current_setting('kelpo.agora', true), '')::timestamp(0), localtimestamp(0));)"},
    {"kelpo_hoje", "", "date", "", uR"(return kelpo_agora()::date;)"},
    // "26:30" is 30/12/1899 + 26 h 30 min: one day and 2 h 30 min.
    {"kelpo_duracao", "p_texto text", "timestamp",
     "v_texto text := trim(p_texto); v_sinal int := 1; v_partes text[];",
     uR"(if nullif(v_texto, '') is null then
  return null;
end if;
if left(v_texto, 1) = '-' then
  v_sinal := -1;
  v_texto := substr(v_texto, 2);
end if;
if v_texto !~ '^[0-9]{1,9}:[0-5][0-9](:[0-5][0-9])?$' then
  raise exception 'Duração inválida: "%" (h:mm)', p_texto using errcode = '22007';
end if;
v_partes := string_to_array(v_texto, ':');
return timestamp '1899-12-30' + v_sinal * make_interval(hours => v_partes[1]::int, mins => v_partes[2]::int,
                                                         secs => coalesce(v_partes[3], '0')::int);)"},
    {"kelpo_duracao_minutos", "p_duracao timestamp", "bigint", "",
     uR"(return trunc(extract(epoch from p_duracao - timestamp '1899-12-30') / 60)::bigint;)"},
    {"kelpo_duracao_texto", "p_duracao timestamp", "text",
     "v_minutos bigint := abs(kelpo_duracao_minutos(p_duracao));",
     uR"(if p_duracao is null then
  return null;
end if;
return concat(case when p_duracao < timestamp '1899-12-30' and v_minutos > 0 then '-' end,
              v_minutos / 60, ':', lpad((v_minutos % 60)::text, 2, '0'));)"},
};

}  // namespace

std::vector<std::unique_ptr<TStoredFunction>> criarFuncoesApoio() {
  std::vector<std::unique_ptr<TStoredFunction>> out;
  for (const TFuncao& f : kFuncoes) {
    auto funcao = std::make_unique<TStoredFunction>(QString::fromLatin1(f.nome), true);
    if (*f.parametros) funcao->addParametros(QString::fromLatin1(f.parametros));
    if (*f.variaveis) funcao->addVariaveis(QString::fromLatin1(f.variaveis));
    funcao->setReturnType(QString::fromLatin1(f.retorno));
    adicionarModelo(*funcao, f.corpo);
    out.push_back(std::move(funcao));
  }
  return out;
}

}  // namespace kelpo::core
