#include "core/schema/TriggersESocialProtocolo.h"

#include "core/schema/TriggersModelo.h"

#include <QHash>
#include <QStringList>

namespace kelpo::core {

namespace {

// The status update of a source record. Names of tables and columns come
// from the protocol rows: each is checked against this schema's catalogue
// and quoted before it reaches SQL.
QString atualizacaoStatus(const char* tabela, const char* campo, const char* chave, const char* status) {
  return preencherModelo(
      uR"(v_tabela := to_regclass(format('%I', lower({{tabela}})));
if v_tabela is null or not exists (select 1 from pg_attribute where attrelid = v_tabela and attname = lower({{campo}}) and not attisdropped) then
  raise exception 'Tabela ou campo inválido no protocolo do eSocial: %.%', {{tabela}}, {{campo}};
end if;
execute format('update %s set esocial_status = $1 where %I::text = $2', v_tabela, lower({{campo}})) using {{status}}, {{chave}};)",
      {{"tabela", QString::fromLatin1(tabela)},
       {"campo", QString::fromLatin1(campo)},
       {"chave", QString::fromLatin1(chave)},
       {"status", QString::fromLatin1(status)}});
}

// Fires only for statements that set an answer column (see the trigger's
// update column list), whether or not the value changed.
const char16_t* const kProtocoloLinha =
    uR"(begin
  insert into esocial_protocolo_tmp (id, status_controlador, chave_kelpo, id_esocial, tabela_kelpo, tabela_esocial,
    versao_leiaute, campo_chave_kelpo, codigo_retorno, recibo_inc, recibo, codigo_hierarquia, esquema)
  values (new.id, new.status_gerenciador, new.chave_kelpo, new.id_esocial, new.tabela_kelpo, new.tabela_esocial,
    new.versao_leiaute, new.campo_chave_kelpo, new.codigo_retorno,
    case when nullif(trim(old.recibo), '') is null and nullif(trim(new.recibo), '') is not null then '1' else '0' end,
    new.recibo, new.codigohierarquia_kelpo, new.esquema);
return null;
end;)";

const char16_t* const kProtocoloComando =
    uR"(declare
  v_ver record;
  v_tmp record;
  v_pr record;
  v_evento text;
  v_status int;
  v_ctx text;
  v_recibos varchar[];
  v_recibo varchar;
  v_tpevento varchar;
  v_id bigint;
  v_tab varchar;
  v_ano bigint;
  v_mes bigint;
  v_insc varchar;
  v_idcomp bigint;
  v_hier varchar;
  v_ini timestamp;
  v_fim timestamp;
  v_tabela regclass;
begin
for v_ver in select id, nomeversaolayout from esocial_versao where ativo = '1' order by id loop
  -- Updates made below fire this trigger again: the flag keeps them out.
  v_ctx := 'kelpo_esocial.ctx_' || regexp_replace(lower(trim(v_ver.nomeversaolayout)), '[^a-z0-9_]', '_', 'g');
  continue when coalesce(current_setting(v_ctx, true), '') = '1';
  perform set_config(v_ctx, '1', true);
  for v_tmp in select * from esocial_protocolo_tmp
      where lower(trim(versao_leiaute)) = lower(trim(substr(v_ver.nomeversaolayout, 2))) loop
    v_evento := case when substr(v_tmp.tabela_esocial, 2, 1) = '-' then replace(v_tmp.tabela_esocial, '-', '')
                     else upper(left(v_tmp.tabela_esocial, 5)) end;
    if v_evento in ('S3000', 'S3500') and left(v_tmp.codigo_retorno, 1) = '2'
       and nullif(trim(v_tmp.recibo), '') is not null then
      v_recibos := '{}';
      if v_tmp.tabela_esocial <> 'S-3500' then
        v_tabela := to_regclass(format('%I', lower(v_tmp.tabela_esocial)));
        if v_tabela is null then
          raise exception 'Tabela do eSocial inexistente: %', v_tmp.tabela_esocial;
        end if;
        execute format('select tpevento, nrrecevt from %s where kelpo_id = $1', v_tabela)
          into strict v_tpevento, v_recibo using cast(v_tmp.id_esocial as bigint);
        if v_tpevento in ('S-2205', 'S-2206', 'S-2306', 'S-2405', 'S-2416') then
          v_recibos := array[v_recibo];
          loop
            select id_esocial, tabela_esocial into v_id, v_tab from esocial_protocolo where recibo = v_recibo
              order by id limit 1;
            exit when not found;
            v_tabela := to_regclass(format('%I', lower(v_tab)));
            exit when v_tabela is null;
            v_recibo := null;
            execute format('select nrrecibo from %s where kelpo_id = $1', v_tabela) into v_recibo using v_id;
            exit when nullif(trim(v_recibo), '') is null or v_recibo = any(v_recibos);
            v_recibos := v_recibos || v_recibo;
          end loop;
        end if;
      end if;
      perform pck_kelpo_esocial.archiveesocialinfo(v_tmp.tabela_kelpo, v_tmp.chave_kelpo, v_recibos);
      {{status_arquivado}}
    elsif upper(trim(v_tmp.status_controlador)) = 'X' then
      {{status_descartado}}
    else
      for v_pr in select p.* from esocial_protocolo p
          where (v_evento in ('S1000', 'S1005', 'S1010', 'S1020', 'S1030', 'S1035', 'S1040', 'S1050', 'S1060',
                              'S1070', 'S1080') and p.id = v_tmp.id)
             or (v_evento not in ('S1000', 'S1005', 'S1010', 'S1020', 'S1030', 'S1035', 'S1040', 'S1050', 'S1060',
                                  'S1070', 'S1080')
                 and p.tabela_kelpo = v_tmp.tabela_kelpo and trim(p.chave_kelpo) = trim(v_tmp.chave_kelpo)
                 and p.id = (select max(q.id) from esocial_protocolo q
                             where q.tabela_kelpo = v_tmp.tabela_kelpo and trim(q.chave_kelpo) = trim(v_tmp.chave_kelpo)
                               and q.codigohierarquia_kelpo = v_tmp.codigo_hierarquia
                               and cast(q.id_esocial as varchar) = trim(cast(v_tmp.id_esocial as varchar))
                               and case when v_evento in ('S3000', 'S3500') then q.tipo_informacao = 'EXC'
                                        else coalesce(q.tipo_informacao, ' ') <> 'EXC' end))
          order by p.id loop
        v_status := case
          when nullif(trim(v_pr.recibo), '') is not null and v_pr.codigo_retorno = '202' then 16
          when nullif(trim(v_pr.recibo), '') is not null then 15
          when left(v_pr.codigo_retorno, 1) = '2' and nullif(trim(v_pr.protocolo), '') is not null then 10
          when v_pr.codigo_retorno = '101' then 11
          when left(v_pr.codigo_retorno, 1) = '4' and nullif(trim(v_pr.protocolo), '') is null then 6
          when left(v_pr.codigo_retorno, 1) = '4' then 12
          when left(v_pr.codigo_retorno, 1) in ('3', '5', '6', '7') then 99
        end;
        -- An answer no rule knows leaves the record as it is.
        continue when v_status is null;
        if nullif(trim(v_pr.recibo), '') is not null and v_evento in ('S1299', 'S1298') then
          select ano, mes, numinscricao into v_ano, v_mes, v_insc from competencias_esocial
            where id::text = trim(v_pr.chave_kelpo);
          if v_evento = 'S1299' then
            update competencias_esocial set esocial_status = 0
              where evento = 'S-1298' and ano = v_ano and mes = v_mes and numinscricao = v_insc;
          else
            update competencias_esocial set esocial_status = 0
              where evento = 'S-1299' and ano = v_ano and mes = v_mes and numinscricao = v_insc
              returning id, codhierarquia into v_idcomp, v_hier;
            delete from esocial_protocolo where codigohierarquia_kelpo = v_hier
              and tabela_kelpo = 'competencias_esocial' and chave_kelpo = v_idcomp::text and tabela_esocial = 'S-1299';
          end if;
        end if;
        if v_evento in ('S1000', 'S1005', 'S1010', 'S1020', 'S1070') then
          if v_pr.tipo_informacao = 'EXC' and nullif(trim(v_pr.recibo), '') is not null then
            delete from esocial_validadeeventos where chave_kelpo = v_pr.chave_kelpo
              and codhierarquia = v_pr.codigohierarquia_kelpo and inivalidade = v_pr.iniciovalidade;
            delete from esocial_protocolo where id <> v_pr.id and iniciovalidade = v_pr.iniciovalidade
              and tabela_kelpo = v_pr.tabela_kelpo and chave_kelpo = v_pr.chave_kelpo
              and tabela_esocial = v_pr.tabela_esocial and codigohierarquia_kelpo = v_pr.codigohierarquia_kelpo;
          elsif v_pr.tipo_informacao = 'EXC' and left(v_pr.codigo_retorno, 1) in ('3', '4', '5', '6') then
            update esocial_validadeeventos set excluiresocial = '0', esocial_status = v_status
              where chave_kelpo = v_pr.chave_kelpo and codhierarquia = v_pr.codigohierarquia_kelpo
                and inivalidade = v_pr.iniciovalidade;
          else
            update esocial_validadeeventos set enviaresocial = '0', esocial_status = v_status,
                inivalidade = case when v_status in (15, 16) and coalesce(v_pr.tipo_informacao, ' ') <> 'EXC'
                                   then coalesce(novavalidade, inivalidade) else inivalidade end,
                fimvalidade = case when v_status in (15, 16) and coalesce(v_pr.tipo_informacao, ' ') <> 'EXC'
                                   then coalesce(fimnovavalidade, fimvalidade) else fimvalidade end,
                novavalidade = case when v_status in (15, 16) and coalesce(v_pr.tipo_informacao, ' ') <> 'EXC'
                                    then null else novavalidade end,
                fimnovavalidade = case when v_status in (15, 16) and coalesce(v_pr.tipo_informacao, ' ') <> 'EXC'
                                       then null else fimnovavalidade end
              where chave_kelpo = v_pr.chave_kelpo and tabela_kelpo = v_pr.tabela_kelpo
                and inivalidade = v_pr.iniciovalidade and codhierarquia = v_pr.codigohierarquia_kelpo
              returning inivalidade, fimvalidade into v_ini, v_fim;
            if v_status in (15, 16) and v_ini is not null then
              update esocial_protocolo set iniciovalidade = v_ini, fimvalidade = v_fim where id = v_pr.id;
              delete from esocial_protocolo where id <> v_pr.id and iniciovalidade = v_pr.iniciovalidade
                and tabela_kelpo = v_pr.tabela_kelpo and chave_kelpo = v_pr.chave_kelpo
                and tabela_esocial = v_pr.tabela_esocial and codigohierarquia_kelpo = v_pr.codigohierarquia_kelpo;
            end if;
          end if;
          perform pck_kelpo_esocial.setstatusesocialcadastrobasico(v_pr.chave_kelpo, v_pr.tabela_kelpo);
        else
          {{status_retorno}}
        end if;
      end loop;
    end if;
  end loop;
  delete from esocial_protocolo_tmp
    where lower(trim(versao_leiaute)) = lower(trim(substr(v_ver.nomeversaolayout, 2)));
  perform set_config(v_ctx, '', true);
end loop;
return null;
end;)";

const char16_t* const kEstabelecimento =
    uR"(declare
  v_qtd bigint := 0;
  v_rat numeric;
begin
begin
  select count(*) into v_qtd from estabelecimentos where codhierarquia = new.codigo
    and tipoinscricao = new.tipoinscricao and numinscricao = new.numinscricao;
exception when others then
  v_qtd := 0;
end;
if v_qtd = 0 then
  v_rat := case when new.codfpas = '604' and new.codnaturezajuridica = '4124' and new.aliquotarat is null then 1
                else new.aliquotarat end;
  insert into estabelecimentos (codhierarquia, nome, tipoinscricao, numinscricao, codatividadeeconomica,
    tipocontroleponto, aliquotarat, fatorfap, aliquotaratajuste, idprocessorat, idprocessofap, numinscricaocei)
  values (new.codigo, new.nome, new.tipoinscricao, new.numinscricao, new.codatividadeeconomica,
    case trim(new.codsrep) when '00' then '0' when '01' then '0' when '02' then '1' when '03' then '2'
      when '04' then '3' when '05' then '4' when '06' then '5' end,
    v_rat, new.fatorfap, v_rat * new.fatorfap, new.idprocessorat, new.idprocessofap, new.numinscricaocei);
end if;
return null;
end;)";

}  // namespace

std::vector<std::unique_ptr<TTrigger>> criarTriggersESocialProtocolo() {
  std::vector<std::unique_ptr<TTrigger>> out;
  out.push_back(
      triggerDoModelo("tr_esocial_protocolo_aru", "esocial_protocolo", evAfter, acUpdate, kProtocoloLinha));
  out.back()->setColunasUpdate({"codigo_retorno", "protocolo", "recibo"});
  out.push_back(triggerDoModelo(
      "tr_esocial_protocolo_asu", "esocial_protocolo", evAfter, acUpdate, kProtocoloComando,
      {{"status_arquivado",
        atualizacaoStatus("v_tmp.tabela_kelpo", "v_tmp.campo_chave_kelpo", "v_tmp.chave_kelpo", "3")},
       {"status_descartado",
        atualizacaoStatus("v_tmp.tabela_kelpo", "v_tmp.campo_chave_kelpo", "v_tmp.chave_kelpo", "0")},
       {"status_retorno",
        atualizacaoStatus("v_pr.tabela_kelpo", "v_pr.campo_chave_kelpo", "v_pr.chave_kelpo", "v_status")}},
      TNivelTrigger::porComando));
  out.push_back(
      triggerDoModelo("tr_hier_estabelecimento_ariud", "hierarquias", evAfter, acInsert, kEstabelecimento));
  return out;
}

void MontarTriggersESocial(TDatabase& db) {
  const QStringList protocolo{"esocial_protocolo", "esocial_protocolo_tmp", "esocial_versao",
                              "esocial_validadeeventos", "competencias_esocial"};
  const QHash<QString, QStringList> tabelas{
      {"tr_esocial_protocolo_aru", protocolo},
      {"tr_esocial_protocolo_asu", protocolo},
      {"tr_hier_estabelecimento_ariud", {"hierarquias", "estabelecimentos"}}};
  for (auto& t : criarTriggersESocialProtocolo()) {
    bool declaradas = true;
    for (const QString& nome : tabelas.value(t->getNomeTrigger()))
      declaradas = declaradas && db.getTabela(nome);
    if (declaradas) db.addTrigger(std::move(t));
  }
}

}  // namespace kelpo::core
